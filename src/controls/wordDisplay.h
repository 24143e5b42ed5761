#pragma once

#include <string_view>

#include "platform/displayObject.h"

namespace glyphspin {

class App;
class Label;

/// The strip that shows the letters being traced, or a message of two lines. It brings its own dark plate
/// and keeps everything inside its box, which should be 40 to 44 high and at least 200 wide. Its position is
/// the box's top-left corner.
class WordDisplay : public Group {
public:
    WordDisplay(App& app, Box box);

    /// Shows the capital letters as a row of tiles, and blanks the message.
    void displayWord(std::string_view letters);
    /// Leaves the message as it is. False when there was no letter.
    bool removeAllPreviousLetters();
    /// The row shrinks and moves aside until the next `displayWord`.
    void displayInfoMessage(std::string_view firstLine, std::string_view secondLine);
    void wipeInfoMessage();

private:
    /// The largest scale at which the row fits the room.
    float scaleToFit(Size room) const;

    Size size_;
    /// The row, centred on its own origin.
    Group* squareHolder_;
    Label* resultmessage_;
    Label* pointsmessage_;
};

}  // namespace glyphspin
