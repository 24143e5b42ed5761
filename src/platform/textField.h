#pragma once

#include <string>
#include <string_view>

#include "platform/displayObject.h"
#include "platform/lineBreaks.h"

namespace glyphspin {

class Rect;

enum class EditPhase { Began, Editing, Ended, Submitted };

struct EditEvent {
    EditPhase phase = EditPhase::Began;
    /// What an edit brought; empty when it only deleted.
    std::string newCharacters;
};

/// The native text entry. It moves, fades and goes with the group it is added to, but is drawn and
/// touched above every ordinary object. A touch gives it the keyboard.
class TextField : public Group {
public:
    /// Return submits a single line, and breaks the line in a box of many.
    enum class Lines { Single, Many };

    TextField(Platform& platform, Box box, const TextStyle& style, Lines lines = Lines::Single);

    std::string text() const;
    /// Raises no event.
    void setText(std::string_view text);
    void onEdit(std::function<void(const EditEvent&)> handler) { handler_ = std::move(handler); }

    /// `Platform::setKeyboardFocus` moves the keyboard; these are what it and the keys do to a field.
    void editingBegan();
    void editingEnded();
    void type(std::string_view characters);
    void pressKey(Key key);

    Box localBounds() const override { return Box::around({}, size_); }

private:
    bool touched(const Touch& touch);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    void moveCaretByLines(int lines);
    void report(EditPhase phase, std::string newCharacters = {});

    void layOut();
    void scrollToCaret();
    Box textArea() const;
    float lineStep() const { return style_.size * 1.25F; }
    float widthOf(TextSpan span) const;
    std::size_t caretLine() const;
    /// Where a character of a line begins, at the line's middle height.
    Point placeOf(std::size_t line, std::size_t index) const;
    std::size_t indexNear(std::size_t line, float x) const;

    Size size_;
    std::string font_;
    TextStyle style_;
    bool multiline_;
    std::function<void(const EditEvent&)> handler_;

    std::u32string characters_;
    std::size_t caret_ = 0;
    /// Of a single line, only the stretch that is in view.
    std::vector<TextSpan> lines_{{}};
    std::size_t topLine_ = 0;

    Rect& frame_;
    Group& labels_;
    Rect& caretBar_;
    Task blinking_;
};

}  // namespace glyphspin
