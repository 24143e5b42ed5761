/*
 * Draws one panel of word slots: a bar picture, a counter unless it is the bonus list, and two
 * columns of labels inside a clipped window. Each call of showWords rebuilds both columns from the
 * words it is given. wordsFound_ then marks where the found words end and the dashes begin, and
 * addHintWord writes into that slot.
 */
#include "frenzy/frenzyWordGroup.h"

#include "frenzy/frenzyPictures.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr float fontSize = 15;
constexpr Color hintGreen{0, 159, 80};
/// What a panel has room for at full size, and at the smallest that can still be read.
constexpr int rowCount = 3;
constexpr int mostRows = 5;

std::string dashandspaces(int length) {
    return join(std::vector<std::string>(length, "-"), " ");
}

}  // namespace

FrenzyWordGroup::FrenzyWordGroup(App& app, int wordLength, const constants::frenzy::WordGroupLayout& layout)
    : Group(app.platform),
      app_(app),
      layout_(layout),
      wordLength_(wordLength),
      totalWords_(frenzyQuantity(wordLength)) {
    add<Picture>(blackBarPicture(layout, wordLength), layout.blackbarpt);
    if (!isBonusGroup()) counter_ = &add<Picture>(wordCountPicture(0, totalWords_), layout.wordcountpt);

    const auto& list = layout.wordlistpts;
    auto& window = add<Group>();
    // Labels sit half a row down inside the window, so lifting it by half a row puts the first one
    // at starty.
    window.setY(list.starty - list.spacey / 2);
    window.setClip({0, 0, list.col2x + list.width, rowCount * list.spacey});
    firstColumn_ = &window.add<Group>();
    firstColumn_->setX(list.col1x);
    secondColumn_ = &window.add<Group>();
    secondColumn_->setX(list.col2x);
    showWords({});
}

void FrenzyWordGroup::showWords(const std::vector<std::string>& words) {
    firstColumn_->removeChildren();
    secondColumn_->removeChildren();
    lines_.clear();
    wordsFound_ = words.size();
    // The bonus list has a total of 0, so the loop below adds no dashes to it and it is as long as
    // its words.
    for (const std::string& word : words) addLine(word);
    while (std::ssize(lines_) < totalWords_) addLine(dashandspaces(wordLength_));
    if (counter_) counter_->setName(wordCountPicture(static_cast<int>(wordsFound_), totalWords_));
    fitSecondColumn();
}

void FrenzyWordGroup::addHintWord(std::string_view hint) {
    // A full panel and the bonus list have no free slot, and the index below would run past the
    // end.
    if (wordsFound_ >= lines_.size()) return;
    lines_[wordsFound_]->setText(hint);
    lines_[wordsFound_]->setColor(hintGreen);
}

void FrenzyWordGroup::addLine(std::string_view text) {
    // Four slots split two and two. Larger panels and the bonus list fill three rows first, and
    // whatever follows goes to the second column.
    const int inFirstColumn = isBonusGroup() || totalWords_ > 4 ? rowCount : 2;
    Group& column = std::ssize(lines_) < inFirstColumn ? *firstColumn_ : *secondColumn_;
    const float y = (static_cast<float>(column.children().size()) + 0.5F) * layout_.wordlistpts.spacey;
    auto& line = column.add<Label>(text, TextStyle{app_.Constants.Frutiger67BC, fontSize, black, Align::Left},
                                   Point{0, y});
    line.setMaxWidth(layout_.wordlistpts.width);
    lines_.push_back(&line);
}

/// A bonus list that outgrows the panel shrinks, and then moves up so that its latest words show.
void FrenzyWordGroup::fitSecondColumn() {
    const int rows = static_cast<int>(secondColumn_->children().size());
    // Up to 3 rows keep full size, 4 rows give 0.75, and 5 or more give 0.6.
    const float scale = rowCount / static_cast<float>(std::clamp(rows, rowCount, mostRows));
    secondColumn_->setScale(scale);
    // With 7 rows the column moves up by 2 scaled rows, so rows 3 to 7 fill the window.
    secondColumn_->setY(static_cast<float>(std::min(0, mostRows - rows)) * layout_.wordlistpts.spacey *
                        scale);
}

}  // namespace glyphspin
