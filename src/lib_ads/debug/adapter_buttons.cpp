/*
 * Fills a debug column with buttons that drive one network adapter. Each button stores a copy of
 * the builder, but the copy still refers to the same column, adapter and utils, which must be
 * alive when it is pressed. The ready buttons print the adapter's answer and can also dispatch it
 * as an event.
 */
#include "lib_ads/debug/adapter_buttons.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

// The buttons outlive the builder, so each keeps a copy of it.

void adapter_buttons::init(const init_params& params, std::string label) {
  column.button(std::move(label), [*this, params] { adapter.init(params); });
  column.gap();
}

void adapter_buttons::interstitial(const hook& entry, std::string ready) {
  ads(ad_type::interstitial, entry, {"Load interstitial", "Show interstitial", std::move(ready)});
}

void adapter_buttons::rewarded(const hook& entry, std::string ready) {
  ads(ad_type::rewarded_video, entry, {"Load Rewarded", "Show Rewarded", std::move(ready)});
}

void adapter_buttons::ads(ad_type type, const hook& entry, const ad_labels& labels) {
  const auto add = [this](const std::string& label, std::function<void()> action) {
    if (!label.empty()) column.button(label, std::move(action));
  };
  add(labels.load, [*this, type, entry] { adapter.load(type, entry); });
  add(labels.show, [*this, type, entry] { adapter.show(type, entry); });
  // Without a `said_as`, the button's own label is printed, as in "Rewarded Ready: true".
  const std::string said_as = labels.said_as.empty() ? labels.ready : labels.said_as;
  add(labels.ready, [*this, type, entry, label = said_as] {
    const bool ready = adapter.is_loaded(type, entry);
    adapter.print(fmt::format("{}: {}", label, ready));
    // Read from the button's copy of the builder, so it must be set before the buttons are added.
    if (!announce_readiness) return;
    // One field is filled and the other stays empty; every type but rewarded video counts as
    // interstitial.
    info_event event{adapter.provider};
    (type == ad_type::rewarded_video ? event.rewarded_ready : event.interstitial_ready) = ready;
    column.platform.events().dispatch(event);
  });
  column.gap();
}

void adapter_buttons::banner(const hook& entry) {
  column.button("Show banner", [*this, entry] { adapter.load_banner(entry); });
  column.button("Hide banner", [*this, entry] { adapter.hide_banner(entry); });
  column.gap();
}

void adapter_buttons::test_devices() {
  // Read once, when the buttons are built. Devices "a" and "b" go out as the single argument ["a",
  // "b"]; no devices give an empty list, the same as the Clear button sends.
  const auto devices = utils.get_test_devices().value_or(std::vector<std::string>{});
  column.button("Set Test Devices",
                [*this, devices] { adapter.call("set_test_devices", devices); });
  call("List Test Devices", "list_test_devices");
  column.button("Clear Test Devices",
                [*this] { adapter.call("set_test_devices", std::vector<std::string>{}); });
  column.gap();
}

void adapter_buttons::call(std::string label, const std::string& function,
                           std::optional<bool> argument) {
  column.button(std::move(label), [*this, function, argument] {
    if (argument) {
      adapter.call(function, *argument);
    } else {
      adapter.call(function);
    }
  });
}

}  // namespace zumbelo
