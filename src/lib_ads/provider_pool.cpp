/*
 * Keeps two maps apart: `loaded_` owns the adapters, and `providers_data_` holds records of the
 * providers in use, which point to them. `enlist` fills a record from its hooks, `init_providers`
 * schedules its start, and `ready` gives the adapter out once that start has run.
 */
#include "lib_ads/provider_pool.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds init_spacing = 1s;

}  // namespace

// A key that already has an entry keeps it, so this must come before `enlist` asks for the same
// provider.
void provider_pool::supply(std::unique_ptr<provider_lib> adapter) {
  const std::string key = adapter->provider;
  loaded_.try_emplace(key, std::move(adapter));
}

void provider_pool::clear() {
  // The waiting starts hold references to the records, so they must go before the map is emptied.
  cancel_starts();
  providers_data_.clear();
}

void provider_pool::enlist(const hook& entry) {
  auto& lib = loaded_[entry.provider];
  if (!lib) lib = make_(entry.provider);
  if (!lib) return;

  const auto [found, is_first] =
      providers_data_.try_emplace(entry.provider, provider_record{lib.get()});
  init_params& params = found->second.init_params;
  // AdMob's app id is only sure to be in its interstitial hook.
  if (is_first || (entry.provider == "admob" && entry.ty == ad_type::interstitial)) {
    params.pid = entry.pid;
    params.sid = entry.sid;
    params.tid = entry.tid;
  }
  if (entry.sid) params.all_sids.push_back(*entry.sid);
  if (entry.ty) params.types.insert(*entry.ty);
}

milliseconds provider_pool::init_providers() {
  cancel_starts();
  milliseconds delay{};
  int scheduled = 0;
  for (auto& [provider, record] : providers_data_) {
    if (record.initialized) continue;
    // Three providers not yet started get 0, 1 and 2 s, and 2 s is returned; with none the answer
    // is zero.
    delay = init_spacing * scheduled++;
    // Map entries keep their address when others are added, so the reference holds until `clear`.
    starts_.after(delay, [&started = record] {
      started.lib->init(started.init_params);
      started.initialized = true;
    });
  }
  return delay;
}

provider_lib* provider_pool::find(std::string_view provider) const {
  const provider_record* record = record_of(provider);
  return record ? record->lib : nullptr;
}

provider_lib* provider_pool::ready(std::string_view provider) const {
  const provider_record* record = record_of(provider);
  return record && record->initialized ? record->lib : nullptr;
}

void provider_pool::onSystemEvent(system_event_type type) const {
  for (const auto& [provider, record] : providers_data_) record.lib->onSystemEvent(type);
}

const provider_pool::provider_record* provider_pool::record_of(std::string_view provider) const {
  const auto found = providers_data_.find(provider);
  return found == providers_data_.end() ? nullptr : &found->second;
}

}  // namespace zumbelo
