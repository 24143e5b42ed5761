/*
 * A real HTTP or HTTPS server listens on loopback in a thread of its own and answers from a table
 * that the test fills. Each request is first recorded, then matched by its path, and perhaps held
 * back until the test releases it. The server's threads and the test share the table, the record
 * and the release flag, all under one mutex. Environment variables can also be set for a while and
 * put back.
 */
#include "support/loopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace glyphspin::test {
namespace {

constexpr const char* loopback = "127.0.0.1";

std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1,
                               -1, 0);
    // Subject and issuer are the same name and the certificate is signed with its own key, so no
    // authority stands behind it. It is valid for 3600 seconds from now.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a test can see a held request arrive before it releases
        // the answer.
        requests.push_back({request.method, request.target, request.get_header_value("Authorization")});
        for (const auto& [name, field] : request.files)
            requests.back().form[name] = {field.content, field.filename, field.content_type};

        // Looked up without the query: "/a?b=1" gets the answer set for "/a", though its recorded
        // target keeps the query. The answer is a copy, so a later `on` does not change it during
        // the wait.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // Waiting gives up the mutex, so other requests and `release` can go on meanwhile.
        // `released` is never reset: after it, held answers are given at once.
        wake.wait(lock, [&] { return !answer.held || released; });
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    Scheme scheme = Scheme::Http;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme, int port) : state_(std::make_unique<State>()) {
    state_->scheme = scheme;
    state_->server = scheme == Scheme::Https ? selfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    // The handlers keep `this`, which stays valid because the class can be neither copied nor
    // moved.
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    state_->port = port == 0                             ? server.bind_to_any_port(loopback)
                   : server.bind_to_port(loopback, port) ? port
                                                         : -1;
    // Binding comes before the thread starts, so the port is known when the constructor returns,
    // and a failure throws while there is no thread to join.
    if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Told to stop before it has started, it would never stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Held requests must be let go first, or their handlers would wait on and the join would never
    // return.
    release();
    state_->server->stop();
    state_->thread.join();
}

int LoopbackServer::port() const {
    return state_->port;
}

std::string LoopbackServer::host() const {
    return loopback + (":" + std::to_string(port()));
}

std::string LoopbackServer::address(const std::string& path) const {
    return (state_->scheme == Scheme::Https ? "https://" : "http://") + host() + path;
}

void LoopbackServer::on(const std::string& path, Answer answer) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

void LoopbackServer::release() {
    const std::scoped_lock lock(state_->mutex);
    // Set under the mutex, so that a handler about to wait cannot miss the wake-up.
    state_->released = true;
    state_->wake.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    // A copy made under the lock, which later requests do not change.
    return state_->requests;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::vector<std::string> targets;
    for (const Request& request : requests()) targets.push_back(request.target);
    return targets;
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty `before_` means that the variable was not set, so the destructor unsets it; one set to
    // an empty string is restored as such.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_);
}

}  // namespace glyphspin::test
