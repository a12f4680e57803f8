#pragma once

#include "lib_ads/adapter/network.hpp"

namespace zumbelo {

/// Every network that has an adapter, whether or not a store enables it.
const std::vector<network>& all_networks();
/// Null for an unknown key.
const network* find_network(std::string_view key);

network adcolony_network();
network admob_network();
network applovin_network();
network appodeal_network();
network avocarrot_network();
network chartboost_network();
network fyber_network();
network huawei_network();
network inmobi_network();
network ironsource_network();
network kidoz_network();
network mobvista_network();
network mytarget_network();
network onemobile_network();
network smaato_network();
network startapp_network();
network superawesome_network();
network unityads_network();
network vungle_network();

}  // namespace zumbelo
