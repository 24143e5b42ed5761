#pragma once

#include <functional>
#include <string>

#include "platform/web/http.h"

namespace glyphspin {

/// The social network that pictures are posted to. Results come during a later frame, and never after
/// `owner` has been removed.
class SocialNetwork {
public:
    /// Holds the player's access token, which must grant "publish_stream". It is never logged or stored.
    static constexpr const char* tokenVariable = "GLYPHSPIN_FACEBOOK_TOKEN";

    SocialNetwork(DisplayObject& owner, std::string baseAddress)
        : owner_(owner), baseAddress_(std::move(baseAddress)) {}

    /// Succeeds when there is both an application id and a token.
    void login(const std::string& appId, std::function<void(bool)> onResult);

    /// Posts a JPEG file of the documents to the signed-in player's photos.
    void postPhoto(const std::string& message, const std::string& fileName,
                   std::function<void(HttpResponse)> onResponse);

private:
    DisplayObject& owner_;
    std::string baseAddress_;
    std::string token_;
};

}  // namespace glyphspin
