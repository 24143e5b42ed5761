/*
 * Takes an access token from the environment and uploads photos with it. `login` has to succeed
 * before `postPhoto` sends anything. Outcomes known at once still go through `after`, so that the
 * callbacks do not run inside the call.
 */
#include "platform/web/socialNetwork.h"

#include <cstdlib>

#include "platform/platform.h"

namespace glyphspin {
namespace {

constexpr Millis uploadTimeLimit = 30000;

/// A refusal may quote the token back, and refusals are logged.
std::string withoutToken(const std::string& text, const std::string& token) {
    // The token must not be empty, or the search would find it at the same place forever;
    // `postPhoto` returns early without one.
    std::string cleaned;
    std::size_t from = 0;
    for (std::size_t at = 0; (at = text.find(token, from)) != std::string::npos; from = at + token.size())
        cleaned += text.substr(from, at - from) + "***";
    return cleaned + text.substr(from);
}

}  // namespace

void SocialNetwork::login(const std::string& appId, std::function<void(bool)> onResult) {
    const char* token = std::getenv(tokenVariable);
    // `getenv` gives null for an unset variable, which must not reach the string. A failed login
    // also drops an earlier token.
    token_ = token && !appId.empty() ? token : "";
    owner_.after(0, [signedIn = !token_.empty(), onResult = std::move(onResult)] { onResult(signedIn); });
}

void SocialNetwork::postPhoto(const std::string& message, const std::string& fileName,
                              std::function<void(HttpResponse)> onResponse) {
    const FileContents photo = owner_.platform().documents.read(fileName);
    if (token_.empty() || !photo.text) {
        // If both the file and the token are lacking, the file's error is the one told.
        const HttpResponse failed{.problem = photo.text ? "Not signed in" : photo.error};
        owner_.after(0, [failed, onResponse = std::move(onResponse)] { onResponse(failed); });
        return;
    }
    HttpRequest request{.address = baseAddress_ + (baseAddress_.ends_with('/') ? "" : "/") + "me/photos",
                        .method = HttpRequest::Method::Post,
                        .form = {{"message", message}, {"source", *photo.text, fileName, "image/jpeg"}},
                        .bearerToken = token_,
                        .timeLimit = uploadTimeLimit};
    // The callback keeps the token that was sent, so a later `login` does not change what is
    // blanked out.
    sendRequest(owner_, std::move(request),
                [token = token_, onResponse = std::move(onResponse)](HttpResponse response) {
                    response.body = withoutToken(response.body, token);
                    onResponse(std::move(response));
                });
}

}  // namespace glyphspin
