#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/displayObject.h"
#include "state/constants/frenzy.h"

namespace glyphspin {

class App;
class Label;
class Picture;

/// Shows the slots for words of one length, or the list of bonus words. The player's record decides what
/// belongs there.
class FrenzyWordGroup : public Group {
public:
    FrenzyWordGroup(App& app, int wordLength, const constants::frenzy::WordGroupLayout& layout);

    const constants::frenzy::WordGroupLayout& layout() const { return layout_; }
    bool isBonusGroup() const { return totalWords_ == 0; }
    /// The bonus list never is.
    bool isFull() const { return !isBonusGroup() && wordsFound_ == lines_.size(); }

    /// Shows these words, and dashes in the slots that are left. A hint is forgotten.
    void showWords(const std::vector<std::string>& words);
    /// Shows the hint in the next free slot.
    void addHintWord(std::string_view hint);

private:
    void addLine(std::string_view text);
    void fitSecondColumn();

    App& app_;
    const constants::frenzy::WordGroupLayout& layout_;
    int wordLength_;
    int totalWords_;
    std::size_t wordsFound_ = 0;
    /// The bonus list has none.
    Picture* counter_ = nullptr;
    Group* firstColumn_;
    Group* secondColumn_;
    std::vector<Label*> lines_;
};

}  // namespace glyphspin
