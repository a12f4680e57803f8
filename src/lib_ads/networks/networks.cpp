/*
 * Gathers the descriptors of the networks in one table and finds them by key.
 */
#include "lib_ads/networks/networks.hpp"

#include <algorithm>

namespace zumbelo {

const std::vector<network>& all_networks() {
  // Built on the first call and never changed, so references and pointers into it stay valid. A
  // new network must be added here to be found.
  static const std::vector<network> networks{
      adcolony_network(),     admob_network(),      applovin_network(), appodeal_network(),
      avocarrot_network(),    chartboost_network(), fyber_network(),    huawei_network(),
      inmobi_network(),       ironsource_network(), kidoz_network(),    mobvista_network(),
      mytarget_network(),     onemobile_network(),  smaato_network(),   startapp_network(),
      superawesome_network(), unityads_network(),   vungle_network()};
  return networks;
}

const network* find_network(std::string_view key) {
  // Compares the `key` member of each entry in turn.
  const auto found = std::ranges::find(all_networks(), key, &network::key);
  return found == all_networks().end() ? nullptr : &*found;
}

}  // namespace zumbelo
