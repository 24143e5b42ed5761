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

}  // namespace

void confirmAndOpen(DisplayObject& owner, const OutsideLink& link, std::function<void(bool)> onAnswer) {
    owner.showAlert(link.title, link.message, {"OK", "Cancel"},
                    [&owner, url = link.url, onAnswer = std::move(onAnswer)](int button) {
                        const bool confirmed = button == 1;
                        // The answer is heard before the browser takes the screen. It may also
                        // remove the owner.
                        Platform& platform = owner.platform();
                        if (onAnswer) onAnswer(confirmed);
                        if (confirmed) platform.openURL(url);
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
    confirmAndOpen(owner, {sponsor.title, sponsor.body, sponsor.url}, [&app](bool opened) {
        if (opened) app.logEvent("ClickedSponsorButton");
        app.sounds.play(opened ? Sound::twinkle : Sound::thump);
    });
}

}  // namespace glyphspin
