#include "platform/net/http_client.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/file_writer.hpp"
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
  std::function<void(const std::shared_ptr<request>&)> finish;
  /// Set once the request is answered and its download is on its way to the disk.
  std::function<void(request&, bool saved)> stored;

  bool is_storing() const { return static_cast<bool>(stored); }
  bool is_due() const { return is_running() && !is_storing() && transfer->is_done(); }
  http_response& response() const { return transfer->response(); }
};

http_client::http_client(runtime& platform) : platform_(platform) {}

http_client::~http_client() = default;

handle http_client::get(scope& owner, const std::string& url, http_listener listener) {
  return start(owner, url, [listener = std::move(listener)](const std::shared_ptr<request>& done) {
    done->cancel();
    if (listener) listener(done->response());
  });
}

handle http_client::download(scope& owner, const std::string& url, const std::string& name,
                             http_listener listener, download_check accept) {
  return start(owner, url,
               [this, name, listener = std::move(listener),
                accept = std::move(accept)](const std::shared_ptr<request>& done) {
                 const http_response& response = done->response();
                 if (response.status != 200 || (accept && !accept(response))) {
                   done->cancel();
                   if (listener) listener(response);
                 } else {
                   store(done, name, listener);
                 }
               });
}

// The listener reads the file at once, so it hears of the download only once the file is there;
// with a writer of its own, that is in a later frame, and the frame does not wait for the disk.
void http_client::store(const std::shared_ptr<request>& done, const std::string& name,
                        http_listener listener) {
  done->stored = [listener = std::move(listener)](request& waiting, bool saved) {
    waiting.cancel();
    http_response& response = waiting.response();
    response.saved = saved;
    if (!saved) response.error = "Cannot store the download";
    if (listener) listener(response);
  };
  file_writer& writer = platform_.writer();
  if (!writer.writes_behind()) {
    return done->stored(*done, platform_.files().write(name, done->response().body));
  }

  // The writer's thread holds nothing of the game's: the listener stays with the request.
  writer.put(name, [this, &writer, &documents = platform_.files(), name,
                    body = done->response().body, waiting = std::weak_ptr(done)] {
    const bool saved = documents.write(name, body);
    writer.report([this, saved, waiting] {
      // A request that its owner cancelled meanwhile says nothing.
      const auto still = waiting.lock();
      if (still && still->is_active()) platform_.guard([&] { still->stored(*still, saved); });
    });
  });
}

handle http_client::start(scope& owner, const std::string& url,
                          std::function<void(const std::shared_ptr<request>&)> finish) {
  platform_.journal().record("http", {{"url", url}});
  if (!connections_) connections_ = std::make_unique<connections>();

  auto started = std::make_shared<request>();
  started->transfer = std::make_unique<http_transfer>(connections_->multi, url, limits,
                                                      platform_.options().ca_file);
  started->finish = std::move(finish);
  return owner.adopt(requests_.emplace_back(std::move(started)));
}

int http_client::pending() const {
  return static_cast<int>(std::ranges::count_if(
      requests_, [](const auto& held) { return held->is_running() && !held->is_storing(); }));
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
    platform_.guard([&] { held->finish(held); });
  }
}

}  // namespace zumbelo
