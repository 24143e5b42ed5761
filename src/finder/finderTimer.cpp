/*
 * Runs a count-up clock that lowers a multiplier by one at the end of a step, until it stands at
 * 1. Between falls, the clock's reports slide a masked bar to show how much of the step has gone.
 * The multiplier and the bar's fraction are kept here so that they can be saved and put back, and
 * the listener hears of a fall once both have been updated.
 */
#include "finder/finderTimer.h"

#include "controls/countUpTimerMgr.h"
#include "finder/finderLayout.h"
#include "platform/picture.h"
#include "state/app.h"

namespace glyphspin {

using namespace constants::finder;

FinderTimer::FinderTimer(App& app, Listener& screen, Point position) : Group(app.platform), screen_(screen) {
    setPosition(position);
    add<Picture>(timerbkgpt.gfx, timerbkgpt.box);
    if (!app.Constants.isIPhone) add<Picture>(bonusbkgpt.gfx, bonusbkgpt.box);
    badge_ = &add<Picture>(multiplierPicture(bonusX_), bonusmultipt.box);

    auto& progressBox = add<Group>();
    progressBox.setMask(std::string(progressmaskgfx), progressbarpt.box);
    bar_ = &progressBox.add<Picture>(progressBarPicture(bonusX_), progressbarpt.box);

    const TextStyle style{app.Constants.Frutiger87EBC, clockpospt.fontsize, clockpospt.textcolor};
    clock_ = &add<CountUpTimerMgr>(style, clockpospt.box.centre());
    clock_->setMaxWidth(clockpospt.box.width);
    const int step = app.GBL.bonusDecrementSeconds;
    // The fraction is the elapsed time over the step: 15,000 ms of a 60-second step gives 0.25. At
    // multiplier 1 the bar is hidden, so the reports are ignored.
    const auto newElapsedTime = [this, step](Millis elapsed) {
        if (bonusX_ > 1) setProgressBar(static_cast<double>(elapsed) / (step * 1000));
    };
    clock_->reportSteps({step, newElapsedTime, [this] { finishedIncrementDecrementBonus(); }});
}

void FinderTimer::pauseClockForGamePause() {
    clock_->pauseClock();
}

void FinderTimer::resumeClockAfterPause() {
    clock_->startClock();
}

int FinderTimer::returnSeconds() const {
    return clock_->returnSeconds();
}

void FinderTimer::setSavedTimerInfo(const FinderTimerInfo& info) {
    clock_->setNewSecondsPauseClock(info.clocksecs);
    setBonusXAndResetProgress(info.currmultiple);
    // Has to follow the change of multiplier, which sets the bar back to 0. The listener is told
    // last, because the screen responds by saving the timer's state.
    setProgressBar(info.timerpercent);
    if (bonusX_ < highestMultiplier) screen_.broadCastBonusChange(bonusX_);
}

void FinderTimer::finishedIncrementDecrementBonus() {
    // The multiplier stops at 1, so a step that ends there changes nothing and makes no effect.
    if (bonusX_ == 1) return;
    screen_.redTimeExpireSFX(position() + timerbkgpt.box.centre());
    setBonusXAndResetProgress(bonusX_ - 1);
    screen_.broadCastBonusChange(bonusX_);
}

void FinderTimer::setBonusXAndResetProgress(int multiplier) {
    bonusX_ = multiplier;
    badge_->setName(multiplierPicture(multiplier));
    bar_->setVisible(multiplier > 1);
    if (multiplier == 1) return;
    bar_->setName(progressBarPicture(multiplier));
    setProgressBar(0);
}

void FinderTimer::setProgressBar(double fraction) {
    progresspercent_ = fraction;
    const Box& box = progressbarpt.box;
    // The bar moves right within its mask by whole units: in a box 200 wide, 0.25 shifts it by 50.
    bar_->setX(box.centre().x + static_cast<float>(std::floor(box.width * fraction)));
}

}  // namespace glyphspin
