/*
 * Lays out one panel per answer slot on a swipe pager and keeps the page dots in step with it. The
 * slots belong to the caller and are only read here, so `refresh` has to follow a change to them
 * before the panels show it. A single delayed task carries the player on after an answer, and
 * touching the pages, a newer answer or a deliberate slide cancels it.
 */
#include "finder/answerPages.h"

#include "controls/pageIndicators.h"
#include "controls/swipePager.h"
#include "controls/ui.h"
#include "finder/finderAnswerGroup.h"
#include "finder/finderLayout.h"
#include "state/app.h"

namespace glyphspin {
namespace {

constexpr Millis waitBeforeNextAnswer = 1500;

}  // namespace

AnswerPages::AnswerPages(App& app, const AnswerSlots& slots, const FinderLayout& layout,
                         const std::function<void(int)>& onHint)
    : Group(app.platform), slots_(slots), middle_(layout.panelBox().centre()) {
    // A window wider than the game would otherwise show the neighbours.
    setClip(layout.screen().bgpoint);
    panelHolder_ = &add<SwipePager>(app, layout.panelBox().topLeft(), constants::finder::panelspacex);
    panelHolder_->onArrival([this] { setPageIndicators(); });
    panelHolder_->onTouched([this] { delayTimer_.cancel(); });
    for (int number = 1; number <= slots.count(); ++number) {
        Group& page = panelHolder_->addPage();
        // Only the tablet's panel has a hint button. Its action captures by value, so it keeps its
        // own copy of `onHint` after the constructor's argument is gone.
        panels_.push_back(app.Constants.isIPhone
                              ? &page.add<AnswerPanel>(app, slots, number)
                              : &page.add<TabletAnswerPanel>(app, slots, number, [=] { onHint(number); }));
    }

    // Leaves `indicators_` null, which `setPageIndicators` checks for on every arrival and
    // refresh.
    if (slots.round() == FinderRound::R3) return;
    const auto& numbering = constants::pageindicator::pagenumbers;
    indicators_ = &add<PageIndicators>(numbering, std::min(slots.count(), numbering.last),
                                       layout.screen().panelindicatorpt);
    // Shrinks dots that are too wide but never enlarges them: at twice the permitted width the
    // scale is 0.5, at half of it 1.
    indicators_->setScale(
        std::min(1.0F, constants::finder::panelindicatorwidth / indicators_->bounds().width));
    setPageIndicators();
}

void AnswerPages::refresh() {
    for (int number = 1; number <= slots_.count(); ++number) panels_[number - 1]->show(slots_[number]);
    setPageIndicators();
}

void AnswerPages::setActive(bool active) {
    panelHolder_->setSwipeable(active);
    for (const AnswerPanel* panel : panels_) setButtonsActive(*panel, active);
}

void AnswerPages::showAnswered(int number) {
    panelHolder_->instantJumpToPage(number);
    delayTimer_.cancel();
    // The next slot is looked up when the delay ends, so slots filled in the meantime are skipped.
    // With none open, the pages stay where they are.
    delayTimer_ = after(waitBeforeNextAnswer, [this, number] {
        if (const auto next = slots_.nextOpen(number)) panelHolder_->jumpToPage(*next);
    });
}

void AnswerPages::slideTo(int number) {
    delayTimer_.cancel();
    panelHolder_->jumpToPage(number);
}

// The search starts at slot 1 and not at the page showing: with slots 1 and 3 of three answered
// and page 3 in view, it gives 2. Empty once all are answered.
std::optional<int> AnswerPages::chooseHintAnswerNumber() const {
    const int showing = panelHolder_->pageShowing();
    return slots_[showing].answered() ? slots_.nextOpen(1) : showing;
}

void AnswerPages::setPageIndicators() {
    if (!indicators_) return;
    indicators_->setPageIndicators(panelHolder_->pageShowing(),
                                   [this](int page) { return slots_[page].answered(); });
}

}  // namespace glyphspin
