#pragma once

#include <vector>

#include "frenzy/frenzyRules.h"
#include "platform/displayObject.h"
#include "state/constants/frenzy.h"

namespace glyphspin {

class App;
class FrenzyWordGroup;
class PageIndicators;
class SwipePager;

/// A panel for each length of word. On a phone they are pages to swipe through; on a tablet they stand in a
/// column, and whatever turns pages does nothing.
class WordGroups : public Group {
public:
    /// Only Frenzy has the bonus list.
    WordGroups(App& app, GameMode mode, const constants::frenzy::Layout& layout);

    /// Quietly shows a game that is new or resumed, from the first page.
    void showGame(const FrenzyRecord& game);
    /// Shows a word that the game has just recorded. A burst goes over the parent when there is cause for
    /// one.
    void addWord(const WordCheck& made, const FrenzyRecord& game);
    void addHintWord(std::string_view hint);

    /// These two turn to the page for a word of so many letters, or to the nearest there is.
    void jumpToPage(int letters);
    void instantJumpToPage(int letters);
    void setSwipeable(bool swipeable);

private:
    void addPages(int pageCount);
    void addColumn(int panelCount);
    void setPageIndicators();
    void showWords(int letters, const FrenzyRecord& game);
    void burst(std::string_view picture, const FrenzyWordGroup& panel, Point place);
    /// From 1.
    int pageOf(int letters) const;
    FrenzyWordGroup& panelOf(int letters) const { return *panels_[pageOf(letters) - 1]; }

    App& app_;
    const constants::frenzy::Layout& layout_;
    std::vector<FrenzyWordGroup*> panels_;
    /// Both null on a tablet.
    SwipePager* panelHolder_ = nullptr;
    PageIndicators* indicators_ = nullptr;
};

}  // namespace glyphspin
