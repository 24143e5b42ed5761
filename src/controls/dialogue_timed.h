#pragma once

#include <string>
#include <string_view>

#include "controls/bannerKind.h"
#include "platform/displayObject.h"

namespace glyphspin {

class App;

struct BannerMessage {
    BannerKind kind;
    /// How long the banner rests before it leaves by itself.
    Millis holdTime;
    std::string body;
    std::string title;
    /// Takes the place of the kind in the banner's name.
    std::string_view namePrefix;
};

/// A message that slides in from the side of its screen as soon as it is made, rests, slides out and removes
/// itself. A touch sends it away early. Its position is its top-left corner.
class TimedBanner : public Group {
public:
    TimedBanner(App& app, const BannerMessage& message, PlayerId player, Point rest);

    /// Its kind, "_", and the time at which it was made.
    const std::string& name() const { return name_; }
    /// Leaves from where it stands in half the usual time, unless it is leaving already.
    void prematureSlideOut();

private:
    void addContents(App& app, const BannerMessage& message, PlayerId player);
    void slideOut(Millis time);

    std::string name_;
    Point offScreen_;
    /// The slide or the rest that is under way.
    Task phase_;
    bool leaving_ = false;
};

/// Every banner of the screen begins to leave.
void killTimedDialoguesShowing(const Group& screen);
/// Every banner of the screen is gone at once.
void instantRemoveTimedDialogues(const Group& screen);
/// Sends the screen's banners away and brings in a new one, on top of everything else.
TimedBanner& showTimedDialogue(App& app, Group& screen, const BannerMessage& message, PlayerId player,
                               Point rest);

}  // namespace glyphspin
