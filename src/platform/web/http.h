#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace glyphspin {

class DisplayObject;

/// One field of a multipart form. With a file name it is an attached file.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    /// Only a `Get` follows redirects, so a form and its token go to no address but the one given.
    enum class Method { Get, Head, Post };

    std::string address;
    Method method = Method::Get;
    std::vector<FormField> form;
    std::string bearerToken;
    /// For the whole exchange, in real time.
    Millis timeLimit = 15000;
    /// For the body, once unpacked.
    std::size_t sizeLimit = std::size_t{2} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came; `problem` then says why.
    int status = 0;
    std::string problem;
    /// Where the answer came from, after any redirects.
    std::string address;
    std::string contentType;
    std::string body;

    bool answered() const { return status != 0; }
    bool ok() const { return status >= 200 && status < 300; }
};

/// Sends an http or https request off the game's thread. The response is told during a later frame, unless
/// `owner` has been removed by then. That also ends the exchange, except a post, which is let finish.
///
/// On a platform that does not reach the internet, any host but this machine fails on the next frame.
void sendRequest(DisplayObject& owner, HttpRequest request, std::function<void(HttpResponse)> onResponse);

}  // namespace glyphspin
