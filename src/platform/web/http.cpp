/*
 * Sends a request on a worker and hands its response back through the owner. The address is
 * checked before any work is queued; fetch then runs one exchange per address and checks each
 * redirect the same way before following it. All the exchanges of a request share one deadline. A
 * failure at any stage comes back as a response with status 0 and a problem.
 */
#include "platform/web/http.h"

#include <curl/curl.h>
#include <fcntl.h>

#include <optional>

#include "platform/platform.h"
#include "platform/web/address.h"

namespace glyphspin {
namespace {

using Method = HttpRequest::Method;
using RealClock = std::chrono::steady_clock;

constexpr int maxRedirects = 5;
constexpr long connectTimeLimit = 6000;

// The release function is part of the type, so the pointer carries no deleter of its own and needs
// none passed in.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

HttpResponse failure(std::string problem) {
    return {.problem = std::move(problem)};
}

// None means that the address may be used. It is asked for the first address and again for each
// redirect.
std::optional<HttpResponse> refusal(const std::string& address, bool reachesInternet) {
    if (!isWebAddress(address)) return failure("Not a web address");
    if (!reachesInternet && !isLoopbackAddress(address)) return failure("The host cannot be reached");
    return std::nullopt;
}

/// One request to one address, and its answer.
class Exchange {
public:
    Exchange(const HttpRequest& request, const std::string& address, RealClock::duration timeLeft)
        : sizeLimit_(request.sizeLimit), response_{.address = address} {
        // After slow redirects this can be zero or less. libcurl reads a timeout of 0 as no limit
        // at all, so at least 1 is passed on.
        const long millis = std::chrono::duration_cast<std::chrono::milliseconds>(timeLeft).count();
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, std::max(millis, 1L));
        set(CURLOPT_CONNECTTIMEOUT_MS, connectTimeLimit);
        set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup cannot be interrupted, so one that hangs is left behind.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_USERAGENT, "Glyphspin/" GLYPHSPIN_VERSION);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_SOCKOPTFUNCTION, &Exchange::closedOnExec);
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        if (isLoopbackAddress(address)) set(CURLOPT_PROXY, "");
        if (request.method == Method::Head) set(CURLOPT_NOBODY, 1L);
        if (request.method == Method::Post) attach(request.form);
        // A redirect to a different address goes out without the token.
        if (!request.bearerToken.empty() && address == request.address) authorise(request.bearerToken);
    }

    HttpResponse perform(const std::stop_token& stop) {
        const CURLcode result = transfer(stop);
        // receive provokes this error by refusing a chunk. The failures here are fresh responses,
        // so a half-received body is dropped with response_.
        if (result == CURLE_WRITE_ERROR) return failure("The answer is too large");
        if (result != CURLE_OK) return failure(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        response_.contentType = info(CURLINFO_CONTENT_TYPE);
        return std::move(response_);
    }

    /// Where the answer sends us on to; empty when it is the last.
    std::string redirect() const { return info(CURLINFO_REDIRECT_URL); }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    std::string info(CURLINFO which) const {
        const char* text = nullptr;
        curl_easy_getinfo(easy_.get(), which, &text);
        return text ? text : "";
    }

    void attach(const std::vector<FormField>& fields) {
        // The form is owned here, since the handle only refers to it while the transfer runs.
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormField& field : fields) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, field.name.c_str());
            // Given with its length, so a file's bytes may include zeros.
            curl_mime_data(part, field.value.data(), field.value.size());
            // Without a file name the part stays a plain field, and its content type is not sent.
            if (field.fileName.empty()) continue;
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.contentType.c_str());
        }
        set(CURLOPT_MIMEPOST, form_.get());
    }

    void authorise(const std::string& token) {
        set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        set(CURLOPT_XOAUTH2_BEARER, token.c_str());
    }

    /// Through the library's multi interface, whose waiting can be broken off at once.
    CURLcode transfer(const std::stop_token& stop) {
        constexpr int longestWait = 1000;
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (curl_multi_add_handle(multi.get(), easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        // Wakes the poll below from the thread that asks for the stop. It is declared after multi
        // and so is destroyed first, and can't wake a handle that is gone.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 0;
        // A wake-up that comes just before the poll is not lost: the poll then returns at once and
        // the stop is seen here.
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, longestWait, nullptr);

        int queued = 0;
        // There is a message only if the transfer came to an end by itself. After a stop there is
        // none, and the exchange counts as aborted.
        const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
        const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The result is copied out beforehand, because the message does not outlive this call.
        curl_multi_remove_handle(multi.get(), easy_.get());
        return result;
    }

    /// The library opens its sockets open across exec, where a program that the game starts would keep them.
    static int closedOnExec(void* /*exchange*/, curl_socket_t socket, curlsocktype /*purpose*/) {
        // An error here makes libcurl give up the connection.
        return fcntl(socket, F_SETFD, FD_CLOEXEC) == 0 ? CURL_SOCKOPT_OK : CURL_SOCKOPT_ERROR;
    }

    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // Taking fewer bytes than offered makes libcurl end the transfer. With a limit of 100 and
        // 90 held, a chunk of 11 is refused whole, so the body never passes the limit.
        if (self.response_.body.size() + count > self.sizeLimit_) return 0;
        self.response_.body.append(bytes, count);
        return count;
    }

    std::size_t sizeLimit_;
    HttpResponse response_;
    // Declared before the easy handle, so that it is destroyed after the handle that refers to it.
    Owned<curl_mime, curl_mime_free> form_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

/// Redirects are followed here and not by the library, so that every address is checked before it is used.
HttpResponse fetch(const HttpRequest& request, bool reachesInternet, const std::stop_token& stop) {
    // A static local is set up once, even when several workers arrive here together, and its
    // result is kept for later requests.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return failure(curl_easy_strerror(started));

    // Fixed once for all the hops, so redirects cannot stretch the time limit.
    const auto deadline = RealClock::now() + std::chrono::milliseconds(request.timeLimit);
    std::string address = request.address;
    // The first address and up to 5 redirects make 6 exchanges at most; if the sixth redirects
    // too, the request fails.
    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        Exchange exchange(request, address, deadline - RealClock::now());
        HttpResponse response = exchange.perform(stop);
        address = exchange.redirect();
        // For a Head or Post, a redirect is itself the answer, with its 3xx status.
        if (address.empty() || !response.answered() || request.method != Method::Get) return response;
        if (auto refused = refusal(address, reachesInternet)) return *refused;
    }
    return failure("Too many redirects");
}

}  // namespace

void sendRequest(DisplayObject& owner, HttpRequest request, std::function<void(HttpResponse)> onResponse) {
    const bool reachesInternet = owner.platform().reachesInternet();
    if (const auto refused = refusal(request.address, reachesInternet)) {
        // Put off with after, so that onResponse is not called from within sendRequest and the
        // caller meets one order of events for refusals and answers alike.
        owner.after(0, [refused, onResponse = std::move(onResponse)] { onResponse(*refused); });
        return;
    }
    using Orphaned = Workers::Orphaned;
    // A post may already have taken effect at the other end, so it is not broken off halfway.
    const Orphaned orphaned = request.method == Method::Post ? Orphaned::Finish : Orphaned::Stop;
    // The work owns its request, and reachesInternet was read beforehand, so nothing here touches
    // the owner from the worker.
    const auto work = [request = std::move(request), reachesInternet](const std::stop_token& stop) {
        return fetch(request, reachesInternet, stop);
    };
    owner.platform().workers().run(owner, work, std::move(onResponse), orphaned);
}

}  // namespace glyphspin
