/*
 * Runs the HTTP client against servers on the same machine and checks what its listeners hear and
 * which files its downloads leave. A request only starts a transfer; the answer arrives in a later
 * step of the platform, so the tests start requests, let frames pass and then look at the
 * collected answers. Two things decide whether a listener is called at all: its owner has to be
 * alive, and a download given to the writer has to be on disk first.
 */
#include "platform/net/http_client.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "platform/device/file_writer.hpp"
#include "support/loopback_server.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using security = loopback_server::security;

// Bundles a platform with an owner for its requests and a list of the answers received. get and
// download each carry one request through to its answer; tests that need several at once use keep
// and settle themselves.
class client {
 public:
  explicit client(std::optional<std::string> ca_file = {}, bool write_behind = false)
      : platform(trusting(std::move(ca_file), write_behind)) {}

  // The listener refers to this client, so it may only be given to requests that end before the
  // client does.
  http_listener keep() {
    return [this](const http_response& response) { answers.push_back(response); };
  }

  void settle() {
    while (platform.http().pending() > 0) {
      // Returns after at most 100 ms, and the step then hands finished replies to their listeners.
      // The loop has no limit of its own, so each request has to end by itself or by its timeout.
      platform.http().wait(100ms);
      platform.step();
    }
  }

  http_response get(const std::string& url) {
    platform.http().get(owner, url, keep());
    return answer();
  }

  http_response download(const std::string& url, const std::string& name,
                         download_check accept = {}) {
    platform.http().download(owner, url, name, keep(), std::move(accept));
    return answer();
  }

  // The platform's options are built from this directory, so it has to come before the platform.
  temporary_directory documents;
  runtime platform;
  // Declared after the platform, so that it ends first and takes its open requests with it.
  scope owner{platform};
  std::vector<http_response> answers;

 private:
  // Runs while the platform is still to be built, so it may use nothing but the documents
  // directory.
  runtime_options trusting(std::optional<std::string> ca_file, bool write_behind) const {
    runtime_options options = test_options(documents);
    options.ca_file = std::move(ca_file);
    options.write_behind = write_behind;
    return options;
  }

  http_response answer() {
    EXPECT_TRUE(answers.empty()) << "answered from within the call";
    settle();
    EXPECT_EQ(answers.size(), 1U);
    // Empties the list for the next request, and throws if no answer has come.
    return std::exchange(answers, {}).at(0);
  }
};

TEST(http_client, gives_status_body_and_headers_of_the_last_reply) {
  loopback_server server;
  // The X-Old header belongs to the redirect only and must not turn up in the final response.
  server.serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
  server.serve("/new",
               {.status = 418, .body = std::string("a\0b", 3), .content_type = "image/png"});

  const http_response response = client().get(server.url("/old?v=1.0 beta&id=a+b/c=="));
  // Any complete reply counts as a success, even with status 418. is_error is about transfers that
  // failed.
  EXPECT_FALSE(response.is_error());
  EXPECT_EQ(response.status, 418);
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  EXPECT_EQ(response.header("Content-Type"), "image/png");
  EXPECT_EQ(response.header("X-Old"), "");
  // The space is escaped, while characters with a meaning in the query, such as + and =, stay as
  // they are.
  EXPECT_EQ(server.requests().at(0).target, "/old?v=1.0%20beta&id=a+b/c==");
}

TEST(http_client, talks_only_to_a_server_with_a_trusted_certificate_for_its_name) {
  loopback_server good(security::tls);
  loopback_server misnamed(security::tls_for_another_host);
  good.serve("/", {.body = "hello"});

  // In turn: the right authority, the default ones, the authority of another server, and the right
  // authority with a certificate for another name.
  EXPECT_EQ(client(good.ca_file()).get(good.url("/")).body, "hello");
  EXPECT_TRUE(client().get(good.url("/")).is_error());
  EXPECT_TRUE(client(misnamed.ca_file()).get(good.url("/")).is_error());
  EXPECT_TRUE(client(misnamed.ca_file()).get(misnamed.url("/")).is_error());
  // Refused connections end before a request is sent, so the server has seen just the first one.
  EXPECT_EQ(good.requests().size(), 1U);
  EXPECT_TRUE(misnamed.requests().empty());
}

TEST(http_client, fails_without_a_body_on_what_is_unsafe_endless_or_broken) {
  client game;
  // The file exists, so a failure to fetch it cannot come from its absence.
  game.platform.files().write("secret", "secret");
  const std::string local_file = "file://" + game.documents / "secret";
  loopback_server server;
  server.serve("/to-file", {.status = 302, .headers = {{"Location", local_file}}});
  server.serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  // One byte over the limit set below.
  server.serve("/large", {.body = std::string(1001, 'x')});
  server.serve("/cut", {.body = "half and half", .cut_short = true});
  server.serve("/stall", {.stall = true});
  game.platform.http().limits.size = 1000;

  for (const std::string& url : {local_file, std::string("no address"), server.url("/to-file"),
                                 server.url("/loop"), server.url("/large"), server.url("/cut")}) {
    const http_response response = game.get(url);
    EXPECT_TRUE(response.is_error()) << url;
    // Whatever had arrived before the failure must not be passed on.
    EXPECT_EQ(response.body, "") << url;
  }
  // Shortened only for the stalled reply, so that none of the requests above can fail by being
  // slow.
  game.platform.http().limits.timeout = 30ms;
  EXPECT_TRUE(game.get(server.url("/stall")).is_error());
}

TEST(http_client, a_host_under_invalid_fails_in_the_next_frame) {
  client game;
  game.platform.http().get(game.owner, "https://www.maker.INVALID:8443/list", game.keep());
  // A single step with no wait before it has to be enough. Capitals, a port and a path around the
  // name must not hide its ending.
  game.platform.step();
  ASSERT_EQ(game.answers.size(), 1U);
  EXPECT_EQ(game.answers[0].error, "No such host");
}

TEST(http_client, a_download_replaces_its_file_only_when_complete_and_accepted) {
  loopback_server server;
  server.serve("/icon", {.body = "new"});
  server.serve("/cut", {.body = "new and newer", .cut_short = true});
  server.serve("/unchanged", {.status = 304});
  client game;
  game.platform.files().write("icon.png", "old");

  // A reply cut short, one with status 304 and a path the server was not given: none of them may
  // touch the file.
  for (const char* path : {"/cut", "/unchanged", "/absent"}) {
    EXPECT_FALSE(game.download(server.url(path), "icon.png").saved) << path;
  }
  // Returns false for the body "new", which turns down a complete reply.
  const auto refuse = [](const http_response& response) { return response.body != "new"; };
  EXPECT_FALSE(game.download(server.url("/icon"), "icon.png", refuse).saved);
  // A name outside the documents is an error, whereas a refused reply is merely not saved.
  EXPECT_TRUE(game.download(server.url("/icon"), "../icon.png").is_error());
  EXPECT_EQ(game.platform.files().read("icon.png"), "old");

  EXPECT_TRUE(game.download(server.url("/icon"), "icon.png").saved);
  EXPECT_EQ(game.platform.files().read("icon.png"), "new");
}

// The frames go on while the writer is held; the listener, which reads the file at once, hears of
// the download only once it is there, and not at all when its owner has ended meanwhile.
TEST(http_client, a_download_on_the_writer_is_heard_of_only_once_its_file_can_be_read) {
  loopback_server server;
  server.serve("/icon", {.body = "new"});
  client game({}, true);
  std::promise<void> held;
  // Keeps the writer busy, so that both downloads arrive from the server but cannot be written
  // yet.
  game.platform.writer().put("held", [&] { held.get_future().wait(); });
  const std::string path = *game.platform.files().path("icon.png");
  std::vector<std::string> found;
  const auto read_at_once = [&](const http_response& response) {
    game.answers.push_back(response);
    // Opens the path directly. Reading through the platform's files would wait for the writer and
    // so hide a listener called too early.
    std::ifstream file(path);
    found.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  auto popup = std::make_unique<scope>(game.platform);
  game.platform.http().download(game.owner, server.url("/icon"), "icon.png", read_at_once);
  game.platform.http().download(*popup, server.url("/icon"), "icon_2.png", game.keep());

  // Ends although nothing has been written: a download waiting for the writer no longer counts as
  // pending.
  game.settle();
  for (int frame = 0; frame < 3; ++frame) game.platform.step();
  EXPECT_TRUE(game.answers.empty());
  EXPECT_FALSE(std::filesystem::exists(path));

  // The popup ends between the arrival of its download and the writing, so its listener must stay
  // silent.
  popup.reset();
  held.set_value();
  // Runs the queued writes and then delivers their reports, which call the listener.
  game.platform.writer().finish();
  // Two answers would mean that the popup's listener was called after its owner had ended.
  ASSERT_EQ(game.answers.size(), 1U);
  EXPECT_TRUE(game.answers[0].saved);
  EXPECT_EQ(found, std::vector<std::string>{"new"});
}

TEST(http_client, a_request_ends_with_its_handle_or_its_owner_even_from_another_listener) {
  loopback_server server;
  server.serve("/icon", {.body = "new"});
  client game;
  http_client& http = game.platform.http();
  auto popup = std::make_unique<scope>(game.platform);

  // This listener ends its own owner while it is being called. The other two requests of the popup
  // have to end with it, even if they are due in the same frame.
  http.get(*popup, "http://a.invalid/", [&](const http_response&) { popup.reset(); });
  http.get(*popup, "http://b.invalid/", game.keep());
  http.download(*popup, server.url("/icon"), "icon.png", game.keep());
  // Here the handle ends the request while its owner lives on.
  http.get(game.owner, server.url("/icon"), game.keep()).cancel();
  game.settle();

  // The one listener that does run records nothing, so an entry here could only come from a
  // request that should have ended.
  EXPECT_TRUE(game.answers.empty());
  EXPECT_FALSE(game.platform.files().exists("icon.png"));
}

}  // namespace
}  // namespace zumbelo
