/*
 * Exercises the device services of a test runtime: locale names, opening addresses, alerts,
 * scripted plugins and analytics. Listeners write what reaches them into one list, heard, whose
 * order is then compared, while opened addresses, plugin calls and logged events are read back
 * from the journal. Input and plugin events wait until the platform steps, whereas answers to
 * alerts arrive at once.
 */
#include "platform/device/device.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/device/alert_view.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/analytics_services.hpp"
#include "platform/device/journal.hpp"
#include "platform/device/plugins.hpp"
#include "platform/input/input.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class device_services : public testing::Test, public test_runtime {
 protected:
  // The button's number is added to the name, so the second button of a gives "a2". The listener
  // holds this, so it may not be called once the fixture is gone.
  alert_listener note(std::string name) {
    return [this, name = std::move(name)](std::optional<int> button) {
      heard.push_back(name + (button ? std::to_string(*button) : " dismissed"));
    };
  }

  scope owner{platform};
  std::vector<std::string> heard;
};

TEST(locale, is_split_into_language_and_country) {
  // The part after a dot or an at sign is dropped, a hyphen becomes an underscore, and C names no
  // language at all.
  const std::array<const char*, 4> cases[]{{"pt_BR.UTF-8", "pt", "BR", "pt_BR"},
                                           {"zh-TW", "zh", "TW", "zh_TW"},
                                           {"de@euro", "de", "", "de"},
                                           {"C.UTF-8", "", "", ""}};
  for (const auto& [name, language, country, identifier] : cases) {
    const device_locale read = parse_locale(name);
    EXPECT_THAT((std::array{read.language, read.country, read.identifier}),
                ElementsAre(language, country, identifier));
  }
}

TEST_F(device_services, only_web_and_store_addresses_are_opened) {
  // An address is taken as it stands: a leading blank is not trimmed, and a line break further on
  // spoils it. The scheme alone is not enough.
  for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                          "/bin/sh", " https://a.invalid", "https://a.invalid/\nrm"}) {
    EXPECT_FALSE(platform.device().open_url(url)) << url;
  }
  EXPECT_TRUE(platform.journal().take().empty());
  for (const char* url : {"HTTPS://a.invalid/?a=1&b=2", "market://details?id=a"}) {
    EXPECT_TRUE(platform.device().open_url(url));
    EXPECT_EQ(platform.journal().take().at(0).at("url"), url);
  }
}

TEST_F(device_services, alerts_wait_their_turn_and_go_with_their_owner) {
  alerts& box = platform.alerts();
  owner.listen<alert_answered_event>([&](auto) { heard.emplace_back("answered"); });
  auto scene = std::make_unique<scope>(platform);
  box.show(*scene, {"A", "", {"Yes", "No"}}, [&](std::optional<int> button) {
    // Destroying the scene from inside its own alert's answer must work. It also takes away the
    // waiting B, whose listener hears nothing, so C is next.
    scene.reset();
    note("a")(button);
  });
  box.show(*scene, {"B", "", {"Yes"}}, note("b"));
  box.show(owner, {"C", "", {"Yes"}}, note("c"));

  // Buttons count from 1 and A has two, so 0 and 3 are refused and leave it open.
  EXPECT_FALSE(box.answer(0));
  EXPECT_FALSE(box.answer(3));
  EXPECT_TRUE(box.answer(2));
  EXPECT_EQ(box.current()->title, "C");
  box.dismiss();
  EXPECT_FALSE(box.answer(1));
  EXPECT_THAT(heard, ElementsAre("a2", "answered", "c dismissed", "answered"));
}

TEST_F(device_services, an_open_alert_takes_every_key_and_the_back_key_dismisses_it) {
  alerts& box = platform.alerts();
  owner.listen<key_event>([&](const key_event& key) {
    if (key.phase == key_phase::up) return;
    heard.push_back(key.name);
    // As the menu does, whose back key asks whether to leave.
    if (key.name == "back") box.show(owner, {"Leave?", "", {"Yes", "No"}}, note("leave"));
  });
  const auto press = [&](const char* name) {
    // Both halves are posted before the one step, so the release of the key that opens an alert
    // already meets that alert.
    platform.input().post(key_event{name, key_phase::down});
    platform.input().post(key_event{name, key_phase::up});
    platform.step();
  };

  // The release of the press that asked is no answer; the next press answers, and goes no further.
  press("back");
  EXPECT_EQ(box.current()->title, "Leave?");
  press("space");
  press("back");
  EXPECT_EQ(box.current(), nullptr);
  press("space");
  EXPECT_THAT(heard, ElementsAre("back", "leave dismissed", "space"));

  // Nor does a press that began over an alert that has gone since.
  box.show(owner, {"First", "", {"OK"}}, note("first"));
  platform.input().post(key_event{"back", key_phase::down});
  // Without this step First would be answered before the press reached it.
  platform.step();
  box.answer(1);
  box.show(owner, {"Second", "", {"OK"}}, note("second"));
  platform.input().post(key_event{"back", key_phase::up});
  platform.step();
  EXPECT_EQ(box.current()->title, "Second");
  EXPECT_THAT(heard, ElementsAre("back", "leave dismissed", "space", "first1"));
}

TEST_F(device_services, a_drawn_alert_takes_every_touch) {
  const auto beneath = platform.stage().add_rectangle({2000, 2000});
  beneath->on_touch([&](const touch_event&) { return heard.emplace_back("touch"), true; });
  const auto view =
      platform.overlay().add<alert_view>(alert{"Title", "Text", {"Yes", "No"}}, note(""));
  const auto drag = [&](point from, point to) {
    platform.input().post_touch(touch_phase::began, from);
    platform.input().post_touch(touch_phase::ended, to);
  };
  const point yes = view->button_centre(1);
  const point no = view->button_centre(2);

  // The release of the touch that brought the alert up is no answer.
  drag({5, 5}, yes);
  // A press on one button let go over another answers nothing; both ends must lie on the same one,
  // as in the last drag.
  drag(yes, no);
  drag(no, no);
  platform.step();
  EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(device_services, a_scripted_plugin_answers_at_once_and_raises_events_a_frame_later) {
  plugins& native = platform.plugins();
  owner.listen<plugin_event>([&](const plugin_event& event) {
    heard.push_back(event.name + event.fields.dump());
    // This would go on for ever if a step also delivered what is posted during it; Again waits for
    // a later step and so is not heard.
    native.post("Again", json::object());
  });
  native.script(owner, "plugin.ads", [](const plugin_call&) { return false; });
  const handle newer = native.script(owner, "plugin.ads.one", [&](const plugin_call& call) {
    native.post("OneEvent", {{"unit", call.args.at(0)}});
    return true;
  });

  EXPECT_EQ(native.call("plugin.ads.one", "load", json::array({"u", nullptr})), true);
  EXPECT_EQ(platform.journal().take().at(0).at("args").dump(), R"(["u",null])");
  // With the longer name's script gone, the one for plugin.ads answers for the name beneath it; a
  // name with no script at all gets null.
  newer.cancel();
  EXPECT_EQ(native.call("plugin.ads.one", "load"), false);
  EXPECT_TRUE(native.call("plugin.other", "load").is_null());

  EXPECT_TRUE(heard.empty());
  platform.step();
  EXPECT_THAT(heard, ElementsAre(R"(OneEvent{"unit":"u"})"));
}

TEST_F(device_services, analytics_keep_the_types_of_values_and_log_no_secret) {
  const game_analytics with_secret(platform, "key", "hush", "1.0");
  firebase_analytics(platform).log_event("won", {{"level", 3}, {"first", true}, {"car", "red"}});
  const json entries = platform.journal().take();
  // The keys come out in alphabetical order because the JSON object sorts them; 3 and true stay
  // unquoted.
  EXPECT_EQ(entries.back().at("params").dump(), R"({"car":"red","first":true,"level":3})");
  EXPECT_THAT(entries.dump(), testing::Not(testing::HasSubstr("hush")));
}

}  // namespace
}  // namespace zumbelo
