#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glyphspin {

class App;
class DisplayObject;

/// A web page, and the question that is asked before the game is left for it.
struct OutsideLink {
    std::string title;
    std::string message;
    std::string url;
};

/// The title of the alert that tells of a page the browser could not show.
inline constexpr const char* notOpenedTitle = "Page Not Opened";

/// Asks in an alert with "OK" and "Cancel", and on "OK" opens the page in the browser, saying so in an alert
/// if the browser could not show it. `onAnswer` hears whether it was "OK".
void confirmAndOpen(DisplayObject& owner, const OutsideLink& link, std::function<void(bool)> onAnswer = {});

/// The game's web site and its Facebook page. `note` follows the question, on lines of its own.
OutsideLink webSiteLink(const App& app, std::string_view note);
OutsideLink facebookLink(const App& app, std::string_view note);

/// Asks about the sponsor's page, and answers either choice with a sound.
void offerSponsorPage(App& app, DisplayObject& owner);

}  // namespace glyphspin
