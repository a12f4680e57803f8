/*
 * Plays seeded random runs against the ads core to show that it comes to an end whatever it is
 * fed. A run writes a state file, loads a document of hooks, starts the core with short timings
 * and then performs sixty random acts, from provider answers to clock jumps. Load requests are
 * counted along the way, so a batch in which little was asked for fails as well.
 */
#include "lib_ads/ads_rig.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::array providers{"tarvik", "tarvik", "admob", "kidoz", "vungle"};
constexpr std::array types{"interstitial",   "interstitial", "interstitial_video",
                           "rewarded_video", "banner",       "panel"};

/// Makes documents and state files whose values are often of the wrong type, and plays them with
/// answers in any order.
class mischief {
 public:
  mischief(ads_rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

  void play_a_run() {
    rig_.game.utils.saveTable({{"shop", odd_value()}, {"ads_counter", odd_value()}},
                              "lib_ads_data.json");
    rig_.load_scripted(document());
    // The pair is bound by reference, so this changes the table itself; it is done before init so
    // that the start already runs with it.
    for (auto& [unit, time] : rig_.core->timings().PRELOAD_AFTER_TIME) time = 0ms;
    rig_.core->timings().LOOP_RETRY_TIME = 100ms;
    rig_.core->init();
    rig_.wait(milliseconds{random_.between(2500, 3500)});
    for (int i = 0; i < 60; ++i) act();
  }

  std::size_t loads = 0;

 private:
  json odd_value() {
    static const json values = json::parse(R"([null, true, 0, 1, 1, 2, -1, 1e300, 0.5, "1", "x", "",
      [], [1, "a", {}, 1e30], {}, {"cnt": "7"}, {"cnt": 2147483647}, "[1]", "{",
      "{\"shop\": {\"shows_per_day\": 2, \"shows_per_hour\": []}, \"yAlign\": 3}"])");
    return random_.pick(values);
  }

  json document() {
    std::vector<json> hooks;
    for (int count = random_.between(1, 9); count > 0; --count) {
      json entry = hook_of(random_.pick(providers), random_.pick(types));
      // This stays a number, since read_settings turns down the whole document for a value such as
      // "x", and the hooks made here would not be played.
      entry["pr"] = random_.between(1, 5);
      for (const char* key : {"cap", "mid", "fpe", "s", "par", "sid", "tid", "v"}) {
        if (random_.coin_toss()) entry[key] = odd_value();
      }
      hooks.push_back(entry);
    }
    json made = document_of(hooks);
    // The keys drawn from leave out a and s, since a foreign a or an s without a hook list for the
    // store would get the document refused.
    made[random_.pick(top_keys_)] = odd_value();
    return made;
  }

  void act() {
    mediation& core = *rig_.core;
    scripted_provider& adapter = *rig_.scripted[random_.pick(providers)];
    const auto answer = [&] {
      adapter.say(static_cast<ad_unit>(random_.between(0, 3)),
                  static_cast<unit_action>(random_.between(0, 4)), random_.coin_toss());
    };
    const std::function<void()> actions[]{
        answer,
        answer,
        answer,
        [&] { adapter.fills = random_.coin_toss(); },
        [&] { adapter.fills.reset(); },
        [&] { core.interstitials().show_interstitial("change_scene", random_.coin_toss()); },
        [&] { core.interstitials().preload_interstitial(); },
        [&] { core.interstitials().set_xp_counted_mode(random_.between(0, 3) > 0); },
        [&] { core.videos().is_video_ready("shop"); },
        [&] { core.videos().show_video("shop"); },
        [&] { core.banners().show_banner(random_.coin_toss()); },
        [&] { core.panels().show_panel(); },
        [&] { rig_.pass_time(std::chrono::seconds{random_.between(-30, 90)}); },
        [&] { rig_.wait(milliseconds{random_.between(0, 1200)}); }};
    random_.pick(actions)();
    // Taking the calls empties the list, so no load is counted twice; those made while the core
    // started are counted at the first act.
    for (const std::string& call : take(rig_.calls)) loads += call.starts_with("load");
  }

  static constexpr std::array top_keys_{"eu", "tba", "c", "u"};

  ads_rig& rig_;
  random_source random_;
};

/// In batches that can run side by side, since every run waits for its files to reach the disk.
class random_documents : public testing::TestWithParam<int> {};

// A pass that did not end would hang this test.
TEST_P(random_documents, end_every_pass_whatever_the_order_of_answers) {
  ads_rig rig{{.overrides = {{"banners_disabled", "false"}}}};
  constexpr std::size_t runs = 250;
  std::size_t loads = 0;
  for (std::size_t run = 0; run < runs && !HasFailure(); ++run) {
    // Batches do not share seeds: batch 3, run 10 has seed 3 * 250 + 10 = 760, and the eight
    // batches cover 0 to 1999.
    const std::size_t seed = GetParam() * runs + run;
    SCOPED_TRACE(seed);
    mischief player{rig, seed};
    player.play_a_run();
    loads += player.loads;
    rig.platform.journal().take();
  }
  EXPECT_GT(loads, runs * 3);
}

INSTANTIATE_TEST_SUITE_P(batch, random_documents, testing::Range(0, 8));

TEST(mediation, walks_a_very_long_list_of_immediate_refusals) {
  ads_rig rig;
  constexpr std::size_t length = 30000;
  rig.load_scripted(document_of(std::vector(length, hook_of("admob", "interstitial"))));
  // The adapter refuses at once. A walk that called itself at each refusal would be 30000 calls
  // deep here and could use up the stack.
  rig.scripted["admob"]->fills = false;
  rig.warm_up();
  EXPECT_EQ(rig.calls.size(), length);
}

}  // namespace
}  // namespace zumbelo
