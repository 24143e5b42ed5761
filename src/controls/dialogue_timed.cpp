/*
 * Builds a banner for one message and takes it through slide in, rest and slide out, after which
 * it removes itself. A single task, `phase_`, carries whichever stage is under way, and `leaving_`
 * marks the point from which the exit is no longer restarted. The free functions act on the
 * banners they find among a screen's children, so no separate list has to be kept.
 */
#include "controls/dialogue_timed.h"

#include <fmt/core.h>

#include "controls/slide.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/avatars.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr std::size_t longestFullSizeTitle = 22;
constexpr float bodyLineHeight = 12.5F;

bool hasTitle(BannerKind kind) {
    return kind == BannerKind::Hint || kind == BannerKind::Generic || kind == BannerKind::Magic;
}

// A resting place left of the frame's `dividex` is reached from the left side; one on the line or
// beyond it is reached from the right.
float offScreenX(BannerKind kind, Point rest) {
    const BannerFrame& frame = frameOf(kind);
    return rest.x < frame.dividex ? frame.leftoffscreenx : frame.riteoffscreenx;
}

}  // namespace

TimedBanner::TimedBanner(App& app, const BannerMessage& message, PlayerId player, Point rest)
    : Group(app.platform),
      name_(fmt::format("{}_{}", message.namePrefix.empty() ? textOf(message.kind) : message.namePrefix,
                        now())),
      offScreen_{offScreenX(message.kind, rest), rest.y} {
    addContents(app, message, player);
    setPosition(offScreen_);
    // The end of the slide puts the wait into `phase_`, so cancelling that one task stops the
    // banner's own timing at either stage.
    phase_ = slide(*this, rest, timedmovetime, [this, holdTime = message.holdTime] {
        phase_ = after(holdTime, [this] { slideOut(timedmovetime); });
    });
    onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !leaving_) {
            takeFocus();
            prematureSlideOut();
        }
        return false;
    });
}

void TimedBanner::addContents(App& app, const BannerMessage& message, PlayerId player) {
    const Size size = frameOf(message.kind).size;
    add<Picture>(bannerPicture(message.kind, player), Box{0, 0, size.width, size.height});
    // This kind shows the player's avatar on its picture and no text; body and title are not read.
    if (message.kind == BannerKind::YourTurn) {
        add<Picture>(avatarPicture(player, app.prefObject.getPref(pref::playerIcon(player))), timediconpoint);
        return;
    }

    TextStyle upper{app.Constants.Frutiger87EBC, timedtextbody.fontsize, timedtextbody.textcolor,
                    Align::Left};
    const bool titled = hasTitle(message.kind);
    // A title of 22 bytes keeps the full size and one of 23 is set 2 smaller. `size()` counts
    // bytes, so an accented letter in UTF-8 counts more than once.
    if (titled && message.title.size() > longestFullSizeTitle) upper.size -= 2;
    // Without a title the body takes the upper line, and the wrapped text below is not made.
    auto& upperLine = add<Label>(titled ? message.title : message.body, upper, timedtextbody.point);
    upperLine.setMaxWidth(timedtextbody.width);
    if (!titled) return;

    const BannerText& body = timedtexthintbody;
    auto& lines = add<WrappedText>(
        message.body, TextStyle{app.Constants.Frutiger67BC, body.fontsize, body.textcolor, Align::Left},
        body.width, body.point, bodyLineHeight);
    if (lines.children().size() > 1) return;
    // The layout allows for two lines, so with one the words would sit too high on the card.
    upperLine.setY(upperLine.y() + bodyLineHeight / 2 - 1);
    // With a line height of 12.5 the title moves down 5.25 and the body 6.25, which leaves 1 more
    // between them.
    lines.setY(lines.y() + bodyLineHeight / 2);
}

void TimedBanner::prematureSlideOut() {
    if (!leaving_) slideOut(timedmovetime / 2);
}

// The pending stage is cancelled first; otherwise the slide in, or the end of the rest, could
// still act on a banner that is leaving.
void TimedBanner::slideOut(Millis time) {
    leaving_ = true;
    phase_.cancel();
    phase_ = slide(*this, offScreen_, time, [this] { remove(); });
}

void killTimedDialoguesShowing(const Group& screen) {
    for (TimedBanner* banner : screen.childrenOf<TimedBanner>()) banner->prematureSlideOut();
}

void instantRemoveTimedDialogues(const Group& screen) {
    for (TimedBanner* banner : screen.childrenOf<TimedBanner>()) banner->remove();
}

// The old banners remain children until their half-length slide ends, so they can be on the screen
// together with the new one for a moment.
TimedBanner& showTimedDialogue(App& app, Group& screen, const BannerMessage& message, PlayerId player,
                               Point rest) {
    killTimedDialoguesShowing(screen);
    return screen.add<TimedBanner>(app, message, player, rest);
}

}  // namespace glyphspin
