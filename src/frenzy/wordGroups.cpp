/*
 * Builds the word panels, as swipeable pages or as a column, and fills them from the game record.
 * panels_ runs from the shortest length upwards, and pageOf turns a number of letters into a place
 * in it. In a column panelHolder_ and indicators_ stay null, which the page-turning methods test
 * for. Since the panels read the record, a word must be recorded before addWord is called.
 */
#include "frenzy/wordGroups.h"

#include "controls/pageIndicators.h"
#include "controls/sfx_spin_fade.h"
#include "controls/swipePager.h"
#include "frenzy/frenzyPictures.h"
#include "frenzy/frenzyWordGroup.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/screen.h"

namespace glyphspin {
namespace {

using namespace constants::frenzy;

constexpr int shortest = frenzyLengths.front();

}  // namespace

WordGroups::WordGroups(App& app, GameMode mode, const Layout& layout)
    : Group(app.platform), app_(app), layout_(layout) {
    const int count = static_cast<int>(frenzyLengths.size()) + (mode == GameMode::Frenzy ? 1 : 0);
    if (app.Constants.isIPhone) {
        addPages(count);
    } else {
        addColumn(count);
    }
}

void WordGroups::addPages(int pageCount) {
    // A screen wider than the layout must not show the pages on either side.
    setClip(constants::bgpoint_ip5);
    panelHolder_ = &add<SwipePager>(app_, layout_.panelholderpt, contentWidth);
    for (int number = 1; number <= pageCount; ++number) {
        Group& page = panelHolder_->addPage();
        page.add<Picture>(panelPicture(number == 1, number == pageCount), panelpt);
        // In Frenzy the last page asks for one letter more than the longest length. It becomes the
        // bonus list because frenzyQuantity gives it no slots.
        panels_.push_back(&page.add<FrenzyWordGroup>(app_, shortest + number - 1, phoneWordGroup));
    }
    indicators_ =
        &add<PageIndicators>(constants::pageindicator::wordlengths, pageCount, layout_.panelindicatorpt);
    // The indicators follow each page turn, and the call below sets them for the first page.
    panelHolder_->onArrival([this] { setPageIndicators(); });
    setPageIndicators();
}

void WordGroups::addColumn(int panelCount) {
    for (int index = 0; index < panelCount; ++index) {
        panels_.push_back(&add<FrenzyWordGroup>(app_, shortest + index, tabletWordGroup));
        panels_.back()->setPosition(layout_.panelholderpt +
                                    Point{0, static_cast<float>(index) * panelspacey});
    }
}

void WordGroups::showGame(const FrenzyRecord& game) {
    for (int index = 0; index < std::ssize(panels_); ++index) showWords(shortest + index, game);
    // The pager goes back first, because setPageIndicators asks it which page is showing.
    if (panelHolder_) panelHolder_->resetWordGroupPages();
    setPageIndicators();
}

void WordGroups::addWord(const WordCheck& made, const FrenzyRecord& game) {
    // The panel is refreshed first, since isFull relies on the count that showWords sets.
    showWords(made.length(), game);
    const FrenzyWordGroup& panel = panelOf(made.length());
    if (panel.isFull()) setPageIndicators();
    // Filling the panel comes before a double: a double that takes the last slot gets the stars
    // and not the double picture. In the bonus list each word gets the stars.
    if (panel.isFull() || panel.isBonusGroup()) {
        app_.sounds.play(Sound::dubletones);
        burst(constants::effects::greenstarsgfx, panel, panel.layout().greenpt);
    } else if (made.isDouble()) {
        burst(constants::effects::greendoublegfx, panel, panel.layout().doublept);
    }
}

void WordGroups::addHintWord(std::string_view hint) {
    // The panel is chosen by the length of the text, so a hint must have one character for each
    // letter of its word.
    panelOf(static_cast<int>(hint.size())).addHintWord(hint);
}

void WordGroups::jumpToPage(int letters) {
    if (panelHolder_) panelHolder_->jumpToPage(pageOf(letters));
}

void WordGroups::instantJumpToPage(int letters) {
    if (panelHolder_) panelHolder_->instantJumpToPage(pageOf(letters));
}

void WordGroups::setSwipeable(bool swipeable) {
    if (panelHolder_) panelHolder_->setSwipeable(swipeable);
}

void WordGroups::setPageIndicators() {
    if (!indicators_) return;
    // Pages count from 1 and panels_ from 0.
    indicators_->setPageIndicators(panelHolder_->pageShowing(),
                                   [this](int page) { return panels_[page - 1]->isFull(); });
}

void WordGroups::showWords(int letters, const FrenzyRecord& game) {
    FrenzyWordGroup& panel = panelOf(letters);
    panel.showWords(panel.isBonusGroup() ? game.bonusWords() : game.returnFrenzyWordsMadeThisLength(letters));
}

// The burst belongs to the parent, so the clip that addPages sets on this group does not cut it
// off. This group must therefore have been added to a parent before a word arrives.
void WordGroups::burst(std::string_view picture, const FrenzyWordGroup& panel, Point place) {
    // Among pages it lands on the one in view, whichever that is.
    parent()->add<SpinFade>(picture, place + (panelHolder_ ? layout_.panelholderpt : panel.position()));
}

int WordGroups::pageOf(int letters) const {
    // With a shortest length of 3 and five panels, 3 letters give page 1, and 7 or more give page
    // 5, the bonus list. A length of 0 gives page 1.
    return std::clamp(letters - shortest + 1, 1, static_cast<int>(panels_.size()));
}

}  // namespace glyphspin
