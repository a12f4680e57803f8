#pragma once

#include <memory>

#include "lib_ads/provider_lib.hpp"

namespace zumbelo {

/// The adapters that the settings document calls for. Each is made once a run, however often the
/// document changes.
class provider_pool {
 public:
  /// Gives null for a key without an adapter.
  using factory = std::function<std::unique_ptr<provider_lib>(std::string_view provider)>;

  provider_pool(runtime& platform, factory make) : make_(std::move(make)), starts_(platform) {}

  /// Serves the adapter's provider with it in place of the factory's; before the first document.
  void supply(std::unique_ptr<provider_lib> adapter);

  /// Forgets which providers are in use.
  void clear();
  /// Takes the hook's provider into use, and the hook into its `init_params`.
  void enlist(const hook& entry);

  /// Starts the adapters a second apart, and answers when the last one will start.
  milliseconds init_providers();
  void cancel_starts() { starts_.cancel_all(); }

  /// The adapter of a provider in use; `ready` gives it only once it has been started.
  provider_lib* find(std::string_view provider) const;
  provider_lib* ready(std::string_view provider) const;

  void onSystemEvent(system_event_type type) const;

 private:
  struct provider_record {
    provider_lib* lib;
    zumbelo::init_params init_params;
    bool initialized = false;
  };

  const provider_record* record_of(std::string_view provider) const;

  factory make_;
  std::map<std::string, std::unique_ptr<provider_lib>> loaded_;
  std::map<std::string, provider_record, std::less<>> providers_data_;
  scope starts_;
};

}  // namespace zumbelo
