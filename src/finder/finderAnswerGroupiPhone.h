#pragma once

#include "finder/answerSlots.h"
#include "platform/displayObject.h"

namespace glyphspin {

class App;
class Picture;

/// Shows one answer slot: its length, direction and multiplier, in round 1 its clue, and a row of tiles that
/// hints and the found word fill. Its origin is the top-left corner of its page.
class AnswerPanel : public Group {
public:
    /// The phone's panel, for the slot with this number.
    AnswerPanel(App& app, const AnswerSlots& slots, int number);

    /// In round 2 the slot may hold another answer than it did before.
    virtual void show(const AnswerSlot& slot);

protected:
    /// Has no background.
    AnswerPanel(App& app, FinderRound round, const AnswerSlot& slot);

    /// Takes the right end of the row away from the tiles, and returns it.
    Box takeEndOfRow(Size size);

private:
    void placeClueText(App& app, std::string_view clue);
    void displayThisAnswer(std::string_view letters);

    Box row_;
    Picture* lengthBar_;
    Picture* arrow_;
    Picture* badge_;
    Group* tiles_;
};

}  // namespace glyphspin
