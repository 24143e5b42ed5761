/*
 * Lists words in a clipped window and turns touches there into holding and scrolling. A change to
 * the words rebuilds the rows from `words_` and goes back to the top, so words, rows and
 * `colorrects_` share one index. A touch on a row lights it and passes its squares on; while it is
 * held, moving the finger scrolls the rows, and the end of the touch lets go.
 */
#include "controls/wordColumn.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/wordsmade.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::wordsmade;

constexpr Color heldYellow{255, 255, 0};
constexpr float windowHeight = vislines * vertspacing;
constexpr float padding = 4;

TextStyle styleOf(const App& app, Text text, Align align) {
    return {app.Constants.Frutiger67BC, text.fontsize, text.color, align};
}

Picture& addArrow(Group& column, std::string_view ending, Point centre) {
    return column.add<Picture>(std::string(wordmadearrowgfx) += ending,
                               Box::around(centre, wordmadearrowgpoint));
}

}  // namespace

// `rows_` is made inside `window_`, so `window_` has to be declared before it.
WordColumn::WordColumn(App& app, float x, float width, std::function<void(const Squares&)> onHold,
                       Action onLetGo)
    : Group(app.platform),
      app_(app),
      width_(width),
      onHold_(std::move(onHold)),
      onLetGo_(std::move(onLetGo)),
      title_(add<Label>("", styleOf(app, wordmadeTitleText, Align::Left), Point{1, titley})),
      toparrow_(addArrow(*this, "_top.png", {width - 7, bodyy - 5})),
      bottomarrow_(addArrow(*this, "_bottom.png", {width - 7, bodyy + windowHeight + 3.5F})),
      window_(add<Group>()),
      rows_(window_.add<Group>()) {
    setX(x);
    title_.setMaxWidth(width - wordmadearrowgpoint.width - padding);

    const Box inView{0, 0, width, windowHeight};
    window_.add<Rect>(inView, white.withAlpha(20)).toBack();
    window_.setY(bodyy);
    window_.setClip(inView);
    window_.onTouch([this](const Touch& touch) { return touched(touch); });
    rebuild();
}

void WordColumn::setTitle(std::string_view title) {
    title_.setText(title);
}

void WordColumn::setWords(std::vector<ListedWord> words) {
    words_ = std::move(words);
    rebuild();
}

void WordColumn::addWord(ListedWord word) {
    words_.push_back(std::move(word));
    rebuild();
}

void WordColumn::rebuild() {
    // Comes before the rows are removed, since `held_` points into one of them.
    letGo();
    rows_.removeChildren();
    colorrects_.clear();
    for (const ListedWord& word : words_) addRow(word);
    scrollTo(0);
}

void WordColumn::addRow(const ListedWord& word) {
    auto& row = rows_.add<Group>();
    // The new ground is not yet in the list, so the list's size is this row's index: the third row
    // lies at twice the spacing.
    row.setY(colorrects_.size() * vertspacing);
    const Box ground{0, 0, width_, vertspacing - 1};
    colorrects_.push_back(&row.add<Rect>(ground, white));

    const float wordWidth = width_ - (word.points != 0 ? pointsWidth : 0);
    const float y = ground.centre().y;
    row.add<Label>(word.word, styleOf(app_, wordmadeBodyText, Align::Center), Point{wordWidth / 2, y})
        .setMaxWidth(wordWidth - padding);
    if (word.points == 0) return;
    row.add<Label>(addCommas(word.points), styleOf(app_, wordmadeBodyText, Align::Right),
                   Point{width_ - padding, y});
}

void WordColumn::scrollTo(float distance) {
    const int count = static_cast<int>(words_.size());
    // If five lines showed, eight words could scroll by three rows, and four words by none.
    distance = std::clamp(distance, 0.0F, std::max(count - vislines, 0) * vertspacing);
    rows_.setY(-distance);

    // Rounds down to the row at the top edge: scrolled 2.5 rows with five lines, rows 2 to 6 show,
    // and row 7 stays hidden though half of it lies in the window.
    const int first = static_cast<int>(distance / vertspacing);
    for (int line = 0; line < count; ++line)
        rows_.children()[line]->setVisible(line >= first && line < first + vislines);
    toparrow_.setVisible(first > 0);
    bottomarrow_.setVisible(first + vislines < count);
}

bool WordColumn::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const auto line = static_cast<std::size_t>(rows_.toLocal(touch.point).y / vertspacing);
        // A touch below the last row holds nothing, and its later phases then have no effect.
        if (line < words_.size() && rows_.children()[line]->visible()) hold(line);
    } else if (touch.over()) {
        letGo();
    } else if (held_) {
        // Measured in the column, which does not move with the rows: from 40, a finger going up
        // from 100 to 70 scrolls to 70.
        scrollTo(scrolledAtHold_ + toLocal(touch.start).y - toLocal(touch.point).y);
    }
    return true;
}

void WordColumn::hold(std::size_t line) {
    window_.takeFocus();
    scrolledAtHold_ = -rows_.y();
    held_ = colorrects_[line];
    held_->setFill(heldYellow);
    onHold_(words_[line].squares);
}

void WordColumn::letGo() {
    if (!held_) return;
    // Cleared before the callback, so a call back into `letGo` finds nothing held.
    std::exchange(held_, nullptr)->setFill(white);
    onLetGo_();
}

}  // namespace glyphspin
