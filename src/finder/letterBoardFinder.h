#pragma once

#include "board/tracingBoard.h"
#include "finder/answerSlots.h"

namespace glyphspin {

class FinderLayout;

/// What the Finder board asks of its screen beyond what every board does.
class FinderBoardHost {
public:
    virtual void answerTooLongDialogue(int longest) = 0;
    virtual void alreadyAnsweredDialogue(const std::string& traced) = 0;
    virtual void notTouchEndsDialogue(std::string_view message, std::string_view title) = 0;
    /// The chips are down and the trace is gone; filling the slot is up to the screen.
    virtual void thisClueAnswered(const PlacedWord& made) = 0;

protected:
    ~FinderBoardHost() = default;
};

/// The board of one Finder round. There is no Enter: the trace is checked with every square that it gains.
class LetterBoardFinder : public TracingBoard {
public:
    LetterBoardFinder(App& app, BoardHost& host, FinderBoardHost& screen, const AnswerSlots& slots,
                      const FinderLayout& layout);

private:
    bool acceptsRelease(Square square) override;
    void squareAdded(Square square) override;
    void handleWordJustMade(const PlacedWord& made);
    void refuseDirection(std::string_view message, std::string_view title);

    FinderBoardHost& screen_;
    const AnswerSlots& slots_;
};

}  // namespace glyphspin
