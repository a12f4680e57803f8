/*
 * Answers HTTP or HTTPS requests on the loopback interface, so that tests can talk to a real
 * server. The constructor binds a free port and listens on a thread of its own; each GET is
 * recorded, matched with a reply by its path and sent. Tests and server threads share the replies,
 * the record and the closing flag, all under one mutex. On destruction, stalled requests must be
 * released before the thread can be joined.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/device/temporary_directory.hpp"

namespace zumbelo {
namespace {

constexpr const char* address = "127.0.0.1";

/// A TLS server whose self-signed certificate is made out to `name` and saved as `file`.
std::unique_ptr<httplib::Server> make_tls_server(const std::string& name, const std::string& file) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
  X509* certificate = owned.get();

  constexpr long day = 86400;
  X509_set_version(certificate, X509_VERSION_3);
  // The certificate is valid from a day before now to a day after, so a clock that is some hours
  // off still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
  X509_gmtime_adj(X509_getm_notAfter(certificate), day);
  X509_set_pubkey(certificate, key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  // Clients match the host against this name, and an address needs the "IP:" form. The common name
  // above plays no part in that.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str());
  X509_add_ext(certificate, names, -1);
  // The certificate holds a copy of the extension, so this one is still ours to free.
  X509_EXTENSION_free(names);
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(out.get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

void send(const loopback_server::reply& answer, httplib::Response& response) {
  response.status = answer.status;
  for (const auto& [name, value] : answer.headers) response.set_header(name, value);
  if (!answer.cut_short) {
    response.set_content(answer.body, answer.content_type);
    return;
  }
  // The full length is announced but half of the body is written: for 22 bytes the client gets 11.
  // Returning false then drops the connection. The provider runs after `handle` has returned, so
  // it needs its own copy of the body.
  response.set_content_provider(
      answer.body.size(), answer.content_type,
      [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
}

}  // namespace

struct loopback_server::parts {
  temporary_directory folder;
  std::string scheme;
  int port = 0;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, std::function<reply(const request&)>> replies;
  std::vector<request> requests;

  void handle(const httplib::Request& incoming, httplib::Response& response) {
    const request asked{
        incoming.path, incoming.target, {incoming.params.begin(), incoming.params.end()}};
    std::unique_lock lock(mutex);
    requests.push_back(asked);
    const auto found = replies.find(asked.path);
    // The function is copied so that it can run without the lock. It may then call the server's
    // own methods, and a test may replace the entry meanwhile.
    const auto make_reply = found == replies.end() ? nullptr : found->second;
    lock.unlock();

    const reply answer = make_reply ? make_reply(asked) : reply{.status = 404};
    if (answer.stall) {
      lock.lock();
      // The condition is checked under the lock, so a request that arrives after closing has begun
      // does not wait at all.
      closed.wait(lock, [this] { return closing; });
    }
    send(answer, response);
  }
};

loopback_server::loopback_server(security mode) : parts_(std::make_unique<parts>()) {
  // A client that hangs up early must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);

  parts& self = *parts_;
  self.scheme = mode == security::plain ? "http://" : "https://";
  // The second name does not match the address that clients connect to, so their host check fails
  // even when they trust the certificate.
  const std::string name = mode == security::tls ? "IP:127.0.0.1" : "DNS:elsewhere.invalid";
  self.server = mode == security::plain ? std::make_unique<httplib::Server>()
                                        : make_tls_server(name, ca_file());
  self.server->set_tcp_nodelay(true);
  self.server->set_keep_alive_max_count(1);  // An idle connection would hold up `stop`.
  self.server->Get(".*", [&self](const httplib::Request& incoming, httplib::Response& response) {
    self.handle(incoming, response);
  });

  // Binding comes before the thread starts, so the port is known when the constructor returns, and
  // a failure throws while there is no thread to join.
  self.port = self.server->bind_to_any_port(address);
  if (self.port <= 0) throw std::runtime_error("cannot listen on the loopback interface");
  self.thread = std::thread([&self] { self.server->listen_after_bind(); });
  while (!self.server->is_running()) std::this_thread::yield();
}

loopback_server::~loopback_server() {
  {
    // Setting the flag under the mutex keeps a request from missing the wake-up between its check
    // and its wait. Without the wake-up a stalled request would keep its thread busy, and `join`
    // would never return.
    const std::scoped_lock lock(parts_->mutex);
    parts_->closing = true;
  }
  parts_->closed.notify_all();
  parts_->server->stop();
  parts_->thread.join();
}

void loopback_server::serve(const std::string& path, reply answer) {
  serve_with(path, [answer = std::move(answer)](const request&) { return answer; });
}

void loopback_server::serve_with(const std::string& path,
                                 std::function<reply(const request&)> answer) {
  const std::scoped_lock lock(parts_->mutex);
  // A later reply for the same path replaces the earlier one; a request already being answered
  // keeps its copy.
  parts_->replies[path] = std::move(answer);
}

std::string loopback_server::host() const {
  return std::string(address) + ":" + std::to_string(parts_->port);
}

std::string loopback_server::url(const std::string& path) const {
  return parts_->scheme + host() + path;
}

std::string loopback_server::ca_file() const {
  return parts_->folder / "certificate.pem";
}

std::vector<loopback_server::request> loopback_server::requests() const {
  const std::scoped_lock lock(parts_->mutex);
  // The caller gets a copy, which stays unchanged while further requests come in.
  return parts_->requests;
}

}  // namespace zumbelo
