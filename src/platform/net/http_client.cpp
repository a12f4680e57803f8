#include "platform/net/http_client.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/files.hpp"
#include "platform/device/journal.hpp"
#include "platform/net/http_transfer.hpp"

namespace zumbelo {

struct http_client::connections {
  connections() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  connections(const connections&) = delete;
  connections& operator=(const connections&) = delete;
  ~connections() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi = nullptr;
};

struct http_client::request : task {
  std::unique_ptr<http_transfer> transfer;
  std::function<void(http_response&)> finish;

  bool is_due() const { return is_running() && transfer->is_done(); }
};

http_client::http_client(runtime& platform) : platform_(platform) {}

http_client::~http_client() = default;

handle http_client::get(scope& owner, const std::string& url, http_listener listener) {
  return start(owner, url, [listener = std::move(listener)](const http_response& response) {
    if (listener) listener(response);
  });
}

handle http_client::download(scope& owner, const std::string& url, const std::string& name,
                             http_listener listener, download_check accept) {
  return start(owner, url,
               [this, name, listener = std::move(listener),
                accept = std::move(accept)](http_response& response) {
                 if (response.status == 200 && (!accept || accept(response))) {
                   response.saved = platform_.files().write(name, response.body);
                   if (!response.saved) response.error = "Cannot store the download";
                 }
                 if (listener) listener(response);
               });
}

handle http_client::start(scope& owner, const std::string& url,
                          std::function<void(http_response&)> finish) {
  platform_.journal().record("http", {{"url", url}});
  if (!connections_) connections_ = std::make_unique<connections>();

  auto started = std::make_shared<request>();
  started->transfer = std::make_unique<http_transfer>(connections_->multi, url, limits,
                                                      platform_.options().ca_file);
  started->finish = std::move(finish);
  return owner.adopt(requests_.emplace_back(std::move(started)));
}

int http_client::pending() const {
  return static_cast<int>(
      std::ranges::count_if(requests_, [](const auto& held) { return held->is_running(); }));
}

void http_client::wait(std::chrono::milliseconds longest) {
  if (pending() == 0) return;
  if (std::ranges::any_of(requests_, [](const auto& held) { return held->is_due(); })) return;
  curl_multi_poll(connections_->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void http_client::deliver() {
  std::erase_if(requests_, [](const auto& held) { return !held->is_active(); });
  if (requests_.empty()) return;

  int running = 0;
  curl_multi_perform(connections_->multi, &running);
  http_transfer::collect_results(connections_->multi);

  // A copy, because listeners start requests, and those are answered in a later frame.
  for (const auto& held : std::vector(requests_)) {
    if (!held->is_due()) continue;
    held->cancel();
    platform_.guard([&] { held->finish(held->transfer->response()); });
  }
}

}  // namespace zumbelo
