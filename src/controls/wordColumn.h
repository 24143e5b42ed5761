#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/displayObject.h"
#include "state/grid.h"

namespace glyphspin {

class App;
class Label;
class Picture;
class Rect;

struct ListedWord {
    std::string word;
    Squares squares;
    /// 0 is not shown.
    int points = 0;
};

/// One column of the words-made panel: a title over a window of rows. A row lights up while it is held, and
/// dragging it scrolls a list that is longer than the window.
class WordColumn : public Group {
public:
    /// Every `onHold` is followed by one `onLetGo`, however the hold ends.
    WordColumn(App& app, float x, float width, std::function<void(const Squares&)> onHold, Action onLetGo);

    void setTitle(std::string_view title);
    /// Both go back to the first rows.
    void setWords(std::vector<ListedWord> words);
    void addWord(ListedWord word);

private:
    void rebuild();
    void addRow(const ListedWord& word);
    void scrollTo(float distance);
    bool touched(const Touch& touch);
    void hold(std::size_t line);
    void letGo();

    App& app_;
    float width_;
    std::function<void(const Squares&)> onHold_;
    Action onLetGo_;
    std::vector<ListedWord> words_;

    Label& title_;
    Picture& toparrow_;
    Picture& bottomarrow_;
    Group& window_;
    Group& rows_;
    /// The ground of each row, and that of the row being held.
    std::vector<Rect*> colorrects_;
    Rect* held_ = nullptr;
    float scrolledAtHold_ = 0;
};

}  // namespace glyphspin
