/*
 * Turns font names into loaded fonts, and lines of text into white pixels. A fixed table leads
 * from a name to a file, and fonts are kept by file, so names that share a file share one font.
 * Each font opens its file twice: one handle stays at the measuring size while the other is
 * resized for rendering, so drawing does not disturb the measures.
 */
#include "platform/render/font_store.hpp"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/device/journal.hpp"
#include "platform/display/text.hpp"
#include "platform/render/sdl_surface.hpp"

namespace zumbelo {
namespace {

/// Large enough that rounding to pixels does not show in the measures.
constexpr int measuring_em_px = 256;

struct installed_font {
  std::string_view name;
  const char* file;
};

constexpr const char* dosis = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* quicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* open_sans = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
constexpr const char* open_sans_bold = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

constexpr installed_font installed_fonts[]{
    {system_font, open_sans},
    {system_font_bold, open_sans_bold},
    {"playtime", dosis},
    {"FredokaOne-Regular", quicksand},
    {"FredokaOne-Regular.ttf", quicksand},
    {"OpenSans-Regular.ttf", open_sans},
    {"OpenSans-Bold.ttf", open_sans_bold},
    {"open_sans_regular_64", open_sans},
};

}  // namespace

struct typeface::face {
  explicit face(const std::string& file) : handle(TTF_OpenFont(file.c_str(), measuring_em_px)) {
    // Hinting would fit glyphs to the pixel grid of one size, and the measures would then scale
    // less well to others.
    if (handle) TTF_SetFontHinting(handle, TTF_HINTING_NONE);
  }
  ~face() { TTF_CloseFont(handle); }

  TTF_Font* handle;
  int em_px = measuring_em_px;
};

typeface::typeface(const std::string& file)
    : measuring_(std::make_unique<face>(file)), rendering_(std::make_unique<face>(file)) {}

typeface::~typeface() = default;

bool typeface::is_loaded() const {
  return measuring_->handle && rendering_->handle;
}

double typeface::line_height() const {
  return 1.0 * TTF_FontHeight(measuring_->handle) / measuring_em_px;
}

double typeface::width_of(const std::string& line) const {
  int width = 0;
  TTF_SizeUTF8(measuring_->handle, line.c_str(), &width, nullptr);
  return 1.0 * width / measuring_em_px;
}

pixel_buffer typeface::render(const std::string& line, int em_px) {
  // The handle keeps its size between calls, so a run of lines at one size sets it once.
  if (std::exchange(rendering_->em_px, em_px) != em_px) TTF_SetFontSize(rendering_->handle, em_px);
  return premultiplied_pixels(
      sdl_surface(TTF_RenderUTF8_Blended(rendering_->handle, line.c_str(), {255, 255, 255, 255})));
}

font_store::font_store(runtime& platform) : platform_(platform) {
  TTF_Init();
}

font_store::~font_store() {
  // Members are destroyed only after this body, which would close the fonts after the library had
  // shut down.
  by_file_.clear();
  TTF_Quit();
}

typeface* font_store::find(const std::string& name) {
  const auto* known = std::ranges::find(installed_fonts, name, &installed_font::name);
  if (known != std::end(installed_fonts)) {
    // A file that failed to load keeps its entry too, so it is not opened again.
    typeface& found = by_file_.try_emplace(known->file, known->file).first->second;
    if (found.is_loaded()) return &found;
  }
  platform_.journal().missing(name);
  return name == system_font ? nullptr : find(system_font);
}

}  // namespace zumbelo
