#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glyphspin::test {

/// A web server on this machine, with scripted answers. A path that has none is not found.
class LoopbackServer {
public:
    /// A secure server has a certificate that nobody vouches for.
    enum class Scheme { Http, Https };

    struct Answer {
        std::string body;
        int status = 200;
        std::string contentType = "text/html";
        std::string location;
        /// Given only after `release`.
        bool held = false;
    };

    struct Field {
        std::string value;
        std::string fileName;
        std::string contentType;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string authorization;
        std::map<std::string, Field> form;
    };

    /// Without a port it takes any that is free.
    explicit LoopbackServer(Scheme scheme = Scheme::Http, int port = 0);
    ~LoopbackServer();

    int port() const;
    /// "127.0.0.1:" and the port.
    std::string host() const;
    std::string address(const std::string& path) const;

    void on(const std::string& path, Answer answer);
    void release();

    std::vector<Request> requests() const;
    std::vector<std::string> targets() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Sets an environment variable until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace glyphspin::test
