/*
 * Asks the player before the game gives way to a web page, and tells of a page that the browser
 * could not show. The link builders take addresses from the app's constants and pair them with a
 * title and a question. The alert's answer goes first to the caller's callback, and only a
 * confirmed one goes on to the platform, which calls back if opening fails.
 */
#include "dialogs/outsideLink.h"

#include "platform/platform.h"
#include "state/app.h"

namespace glyphspin {
namespace {

std::string domainOf(std::string_view url) {
    constexpr std::string_view afterScheme = "://";
    if (const auto at = url.find(afterScheme); at != std::string_view::npos) {
        url.remove_prefix(at + afterScheme.size());
    }
    return std::string(url.substr(0, url.find_first_of("/?#")));
}

std::string notOpenedMessage(const std::string& url) {
    constexpr std::string_view sorry =
        "We're sorry! No web browser could show this page. To visit it, enter its address in a browser:\n";
    return std::string(sorry) + url;
}

}  // namespace

void confirmAndOpen(DisplayObject& owner, const OutsideLink& link, std::function<void(bool)> onAnswer) {
    // The address is copied into the callback because the link may be a temporary, as it is in
    // `offerSponsorPage`, and the answer comes later.
    owner.showAlert(link.title, link.message, {"OK", "Cancel"},
                    [&owner, url = link.url, onAnswer = std::move(onAnswer)](int button) {
                        const bool confirmed = button == 1;
                        // The answer is heard before the browser takes the screen. It may also
                        // remove the owner, and then the stage hears whether the page opened.
                        const Ref<DisplayObject> asker(owner);
                        // Taken before the callback runs, since the owner may no longer be there
                        // to ask afterwards.
                        Platform& platform = owner.platform();
                        if (onAnswer) onAnswer(confirmed);
                        if (!confirmed) return;
                        DisplayObject& teller = asker ? *asker : platform.stage();
                        platform.openURL(teller, url, [&teller, url] {
                            teller.showAlert(notOpenedTitle, notOpenedMessage(url), {"OK"});
                        });
                    });
}

OutsideLink webSiteLink(const App& app, std::string_view note) {
    const std::string& url = app.Constants.glyphspinurl;
    return {domainOf(url), "Open this Internet Site?\n" + std::string(note), url};
}

OutsideLink facebookLink(const App& app, std::string_view note) {
    return {"Glyphspin on Facebook", "Open this Facebook page?\n" + std::string(note),
            app.Constants.facebookurl};
}

void offerSponsorPage(App& app, DisplayObject& owner) {
    const SponsorLink& sponsor = app.Constants.sponsorURL;
    // The callback hears the choice and not the outcome, so the event is logged on "OK" before the
    // browser has been tried.
    confirmAndOpen(owner, {sponsor.title, sponsor.body, sponsor.url}, [&app](bool opened) {
        if (opened) app.logEvent("ClickedSponsorButton");
        app.sounds.play(opened ? Sound::twinkle : Sound::thump);
    });
}

}  // namespace glyphspin
