#pragma once

#include <string>

#include "platform/files.h"

namespace glyphspin {

/// A sponsor's web page, and the alert that is shown before it opens.
struct SponsorLink {
    std::string url;
    std::string title;
    std::string body;
};

/// What "settings.json" in the resources holds: everything that names something outside the game.
struct Settings {
    /// The word to look up is appended.
    std::string dictionarybaseurl;
    std::string glyphspinurl;
    std::string facebookurl;
    std::string rategameURL;
    std::string rategameSiteName;
    SponsorLink sponsorURL;

    std::string facebookAppID;
    /// Where pictures are posted; the request's name is appended.
    std::string facebookbaseurl;
    /// The host that the network probe tries to reach.
    std::string reachabilityhost;
    std::string flurryKey;
};

/// A setting that is missing, or is not a text, is empty.
Settings readSettings(const Folder& resources);

}  // namespace glyphspin
