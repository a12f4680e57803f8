/*
 * Keeps three rows of scenery filled up to the right edge of the screen while they slide left,
 * each at its own share of the camera's movement. The constructor places the first hill and, where
 * the palette has mountains, the first of those; the extra hills start empty. Each scroll shifts
 * the pieces, hands those far off to the left back to the race's pool, and appends new ones behind
 * the last. A piece is drawn only when the pool has none of its kind to give back.
 */
#include "race/backdrop.hpp"

namespace zumbelo {
namespace {

void make_highlight(image& picture) {
  // Added at 40 percent, the picture brightens the tinted layers below it instead of covering
  // them.
  picture.alpha = 0.4;
  picture.blend = blend_mode::add;
}

}  // namespace

// The palette has to be declared before the rows, because the extra hills pick their layer by it.
backdrop::backdrop(race_base& race)
    : race_(race),
      palette_(island_palettes(race.island)),
      hills_{race.layer.hills->add_group(), 0.25},
      mountains_{race.layer.mountains, 0.15},
      extra_hills_{
          palette_.extra == extra_hills::jelly ? race.layer.back_hills : race.layer.front_hills,
          0.22} {
  hills_.layer->to_back();
  create_bg_item(hills_, piece_kind::hill_start).view->x = content_centre.x;
  if (palette_.mountain || !palette_.mountain_image.empty()) {
    create_bg_item(mountains_, piece_kind::mountains).view->x = content_centre.x;
  }
}

void backdrop::scroll(double dx) {
  for (row* each : {&hills_, &mountains_, &extra_hills_}) move(*each, dx);
  while (needs_more(hills_)) extend_hills();
  while (!mountains_.pieces.empty() && needs_more(mountains_)) extend_mountains();
  // One piece is enough here: it is placed beyond the right edge, so the row needs no more until
  // it has scrolled in.
  if (palette_.extra != extra_hills::none && needs_more(extra_hills_)) extend_extra_hills();
}

void backdrop::move(row& moving, double dx) {
  for (const piece& each : moving.pieces) each.view->x -= dx * moving.speed;
  // The last piece stays, because the next is placed from it.
  while (moving.pieces.size() > 1) {
    const piece& oldest = moving.pieces.front();
    // A view's x is its centre, so this leaves a margin of a quarter width and 250 more. With the
    // left edge at 0, a piece 400 wide goes once x is below -550, when its right side is at -350.
    if (oldest.view->x + 0.75 * oldest.width >= race_.app.edges().left - 250) return;
    // Recycling comes before the pop, since `oldest` refers to the piece inside the deque.
    race_.pool.recycle(pool_key(oldest.kind), oldest.view);
    moving.pieces.pop_front();
  }
}

bool backdrop::needs_more(const row& checked) const {
  // An empty row counts as needing more, so scroll must rule out an empty mountain row first:
  // extend_mountains reads its last piece.
  return checked.pieces.empty() || checked.pieces.back().right() < race_.app.edges().right;
}

// A range of hills is a start, one or more middles and an end; then comes a gap.
void backdrop::extend_hills() {
  const piece last = hills_.pieces.back();
  const bool is_gap = last.kind == piece_kind::hill_end;
  const bool goes_on = last.kind == piece_kind::hill_start || race_.random().between(1, 100) < 50;
  const piece& added = create_bg_item(hills_, is_gap    ? piece_kind::hill_start
                                              : goes_on ? piece_kind::hill
                                                        : piece_kind::hill_end);
  // Pieces touch unless a gap is due. After a right side at 500, a middle 400 wide is centred at
  // 700.
  added.view->x = last.right() + added.width / 2 + (is_gap ? race_.random().between(100, 300) : 0);
}

void backdrop::extend_mountains() {
  // Read before the new piece is added, which then becomes the last one itself.
  const double from = mountains_.pieces.back().right();
  const piece& added = create_bg_item(mountains_, piece_kind::mountains);
  // A negative offset lets neighbouring mountains overlap by up to 100.
  added.view->x = from + added.width / 2 + race_.random().between(-100, 200);
}

void backdrop::extend_extra_hills() {
  const bool is_jelly = palette_.extra == extra_hills::jelly;
  group& view =
      *create_bg_item(extra_hills_, is_jelly ? piece_kind::jelly : piece_kind::chocolate_bg).view;
  view.x = race_.app.edges().right + race_.random().between(150, 300);
  if (!is_jelly) return;
  view.y += 10 + race_.random().between(1, 10);
  view.to_back();
}

std::string backdrop::pool_key(piece_kind kind) {
  return fmt::format("background {}", static_cast<int>(kind));
}

// The caller must still set x. The kind that is stored can differ from the one asked for, and
// extend_hills goes by the stored one.
backdrop::piece& backdrop::create_bg_item(row& into, piece_kind kind) {
  // An island with one picture for its hills has only lone ones, each followed by a gap.
  if (&into == &hills_ && !palette_.hill_image.empty()) kind = piece_kind::hill_end;

  auto view = race_.pool.take_recycled<group>(pool_key(kind));
  if (view) {
    into.layer->insert(view);
  } else {
    view = into.layer->add_group();
    view->scale_x = race_.random().coin_toss() ? 1 : -1;
    draw(*view, kind);
  }
  // Set for reused views too, so that what extend_extra_hills adds to y does not pile up.
  view->y = race_.app.edges().bottom;
  return into.pieces.emplace_back(piece{kind, view, view->width()});
}

void backdrop::draw(group& view, piece_kind kind) {
  if (kind == piece_kind::mountains) {
    draw_mountains(view);
  } else if (kind == piece_kind::jelly) {
    stand(view, fmt::format("hill_jelly_{}", race_.random().between(1, 3)), {248, 235});
  } else if (kind == piece_kind::chocolate_bg) {
    const bool is_pink = race_.random().coin_toss();
    stand(view, is_pink ? "hill_pink" : "hill_chocolate", {135, is_pink ? 160 : 136});
  } else {
    draw_hill(view, kind);
  }
}

void backdrop::draw_hill(group& view, piece_kind kind) {
  if (!palette_.hill_image.empty()) {
    stand(view, palette_.hill_image, {145, 95})->y = -95 + race_.random().between(1, 25);
    return;
  }
  const bool is_middle = kind == piece_kind::hill;
  // Start and end share one picture, mirrored for the start; this overrides the random flip from
  // create_bg_item.
  if (!is_middle) view.scale_x = kind == piece_kind::hill_start ? -1 : 1;
  const auto add_layer = [&](int number) {
    return stand(view, fmt::format("{}_{}", is_middle ? "hill" : "hillend", number),
                 {is_middle ? 400 : 200, 195});
  };
  add_layer(1)->fill = palette_.hill_1;
  add_layer(2)->fill = palette_.hill_2;
  make_highlight(*add_layer(3));
}

void backdrop::draw_mountains(group& view) {
  if (!palette_.mountain) {
    stand(view, palette_.mountain_image, {440, 305});
    return;
  }
  stand(view, "mountain_1", {700, 280})->fill = *palette_.mountain;
  make_highlight(*stand(view, "mountain_2", {700, 280}));
}

ref<image> backdrop::stand(group& view, std::string_view name, extent size) {
  auto picture = race_.pool.pooled_image(view, name, size);
  picture->anchor_y = 1;
  return picture;
}

}  // namespace zumbelo
