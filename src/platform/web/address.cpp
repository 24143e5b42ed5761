/*
 * Resolves links and classifies addresses by way of libcurl's URL parser. An address that fails to
 * parse yields empty parts, so it counts as neither web nor loopback.
 */
#include "platform/web/address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace glyphspin {
namespace {

/// Read by the library that will also follow it, so that the two cannot disagree about its host.
class ParsedAddress {
public:
    explicit ParsedAddress(const std::string& address) { follow(address); }

    void follow(const std::string& link) {
        // Setting a URL on a handle that already holds one resolves it against that one. A failure
        // sticks, whatever follows.
        valid_ = valid_ && curl_url_set(url_.get(), CURLUPART_URL, link.c_str(), 0) == CURLUE_OK;
    }

    bool isWeb() const { return part(CURLUPART_SCHEME) == "http" || part(CURLUPART_SCHEME) == "https"; }

    std::string part(CURLUPart which) const {
        char* text = nullptr;
        if (!valid_ || curl_url_get(url_.get(), which, &text, 0) != CURLUE_OK) return {};
        // The text belongs to libcurl; it is copied into the result before the temporary owner
        // frees it.
        return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
    bool valid_ = true;
};

}  // namespace

std::optional<std::string> resolveAddress(const std::string& base, const std::string& link) {
    // The library would take "mailto:ann" for the name of a file beside the page.
    const std::size_t mark = link.find_first_of(":/?#");
    // A colon marks a scheme only if it comes before any slash, question mark or hash: "a/b:c" is
    // relative.
    const bool absolute = mark != std::string::npos && link[mark] == ':';
    ParsedAddress address(absolute ? link : base);
    if (absolute && link.compare(mark, 3, "://") != 0) return std::nullopt;
    if (!absolute) address.follow(link);
    return address.isWeb() ? std::optional(address.part(CURLUPART_URL)) : std::nullopt;
}

bool isWebAddress(const std::string& address) {
    return ParsedAddress(address).isWeb();
}

bool isLoopbackAddress(const std::string& address) {
    const ParsedAddress parsed(address);
    const std::string host = parsed.part(CURLUPART_HOST);
    in_addr numbers{};
    // A name like "127.example.com" starts the same way, but inet_pton accepts nothing except a
    // full numeric address.
    const bool loopbackNet = host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &numbers) == 1;
    return parsed.isWeb() && (loopbackNet || host == "localhost" || host == "[::1]");
}

}  // namespace glyphspin
