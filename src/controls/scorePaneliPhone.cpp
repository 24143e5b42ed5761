/*
 * Builds a player's panel once and then switches it between a full and a small form by renaming,
 * moving and restyling the same children. The figure shown is either a number or a clock, and
 * `value()` picks the one in use so that both forms treat them alike. The pause, resume and
 * saved-time calls are passed on to the clock if there is one.
 */
#include "controls/scorePaneliPhone.h"

#include <fmt/core.h>

#include "controls/countUpTimerMgr.h"
#include "platform/picture.h"
#include "platform/utf8.h"
#include "state/app.h"
#include "state/avatars.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::scorepanel;

// The position goes in first, then the style and the width limit, all from one layout entry, so a
// label carries nothing over from the panel's other form.
void place(Label& label, const TextPoint& at, std::string_view font, Color color) {
    label.setPosition(at.point);
    label.setStyle({font, at.fontsize, color, at.justify});
    label.setMaxWidth(at.width);
}

// A picture is positioned by its middle, unlike the panel itself, hence `centre()`.
void fill(Picture& picture, std::string_view name, Box box) {
    picture.setName(name);
    picture.setSize(box.size());
    picture.setPosition(box.centre());
}

}  // namespace

// Members are initialised in the order of their declaration, which is also the order in which the
// children are added. `app_` and `look_` must stay ahead of the children, because `addLabel` and
// the icon's box read them. The labels start at `namepoint` only for the moment; `showFullPanel`
// gives them their real places.
ScorePanel::ScorePanel(App& app, PlayerId id, GameMode mode, Point position)
    : Group(app.platform),
      app_(app),
      id_(id),
      look_(scorePanelLook(mode, app.Constants.isIPhone)),
      bg_(add<Picture>(std::shared_ptr<Image>(), bkgpoint)),
      bghilite_(add<Picture>(std::shared_ptr<Image>(), bkgpoint)),
      playerIcon_(add<Picture>(std::shared_ptr<Image>(), look_.iconpoint)),
      nameField_(addLabel("", namepoint)),
      titleField_(addLabel("", namepoint)),
      numLettersField_(addLabel("0", namepoint)) {
    setPosition(position);
    bghilite_.setVisible(false);
    if (isFrenzyMode(mode)) {
        // The bar is added before the clock so that the clock lies on top of it.
        if (app.Constants.isIPhone) add<Picture>(elapsedtimegfx, elapsedtimeblackbar);
        useClock(add<CountUpTimerMgr>(numLettersField_.style()));
    }
    showFullPanel();
}

// This also brings a small panel back to its full form.
void ScorePanel::refreshPlayerNamesAndIcons() {
    showFullPanel();
}

void ScorePanel::changedDefaultPlayerMidGame(PlayerId id) {
    // The id comes first, since the background, avatar and name are all looked up by it.
    id_ = id;
    refreshPlayerNamesAndIcons();
}

void ScorePanel::pauseClockForGamePause() {
    if (clock_) clock_->pauseClock();
}

void ScorePanel::resumeClockAfterPause() {
    if (clock_) clock_->startClock();
}

// The clock is left standing, so it needs `resumeClockAfterPause` to run again.
void ScorePanel::resetSameGame() {
    changeTotalPoints(0);
    if (clock_) clock_->resetClock();
    setTitle(look_.title);
}

void ScorePanel::changeTotalPoints(int points) {
    // On a panel with a clock this changes the hidden number and leaves the clock's text alone.
    numLettersField_.setText(addCommas(points));
}

int ScorePanel::returnPlayerSeconds() const {
    return clock_ ? clock_->returnSeconds() : 0;
}

void ScorePanel::setSavedPlayerSeconds(int seconds) {
    if (clock_) clock_->setNewSecondsPauseClock(seconds);
}

Label& ScorePanel::addLabel(std::string_view text, const TextPoint& place) {
    auto& label = add<Label>(
        text, TextStyle{app_.Constants.Frutiger67BC, place.fontsize, white, place.justify}, place.point);
    label.setMaxWidth(place.width);
    return label;
}

void ScorePanel::useClock(GameClock& clock) {
    clock_ = &clock;
    // The number is hidden, not removed, because its reference stays in use by
    // `changeTotalPoints`.
    numLettersField_.setVisible(false);
}

// The highlight gets its picture here but not its visibility: after `showSmallPanel` has hidden
// it, it stays hidden until someone shows it.
void ScorePanel::showFullPanel() {
    fill(bg_, fmt::format("{}{}_0001.png", look_.bkggfx, textOf(id_)), look_.bkgpoint);
    fill(bghilite_, fmt::format("{}{}_0002.png", look_.bkggfx, textOf(id_)), look_.bkgpoint);
    playerIcon_.setName(avatarPicture(id_, app_.prefObject.getPref(pref::playerIcon(id_))));
    playerIcon_.setVisible(true);
    titleField_.setVisible(true);
    setTitle(look_.title);
    showName();
    place(nameField_, look_.text.name, app_.Constants.Frutiger67BC, look_.nameColor);
    place(titleField_, look_.text.title, app_.Constants.Frutiger67BC, white);
    place(value(), look_.text.value, app_.Constants.Frutiger87EBC, white);
}

void ScorePanel::showSmallPanel() {
    fill(bg_, fmt::format("{}{}.png", inactivebkggfx, textOf(id_)), inactivebkgpoint);
    bghilite_.setVisible(false);
    playerIcon_.setVisible(false);
    titleField_.setVisible(false);
    showName();
    place(nameField_, inactivenamepoint, app_.Constants.Frutiger67BC, black);
    place(value(), inactivevaluepoint, app_.Constants.Frutiger67BC, black);
}

void ScorePanel::setTitle(std::string_view title) {
    titleField_.setText(title);
}

void ScorePanel::showName() {
    const std::string name = app_.player(id_).name();
    // The length is counted in decoded characters, not bytes, so accented names are not cut early.
    // With a limit of 12, a name of 13 characters becomes its first 12 and "...", while one of 12
    // is shown whole.
    const bool tooLong = utf8::decode(name).size() > look_.longestName;
    nameField_.setText(tooLong ? utf8::firstCharacters(name, look_.longestName) + "..." : name);
}

Label& ScorePanel::value() const {
    return clock_ ? *clock_ : numLettersField_;
}

}  // namespace glyphspin
