/*
 * Edits a text held as decoded characters, so the caret, the spans and deletions count characters
 * and not bytes. Typing and deleting change the characters, then go through moveCaret, which
 * bounds the caret and lays out the labels and caret bar anew; the handler is told last, when the
 * field is consistent again. A field of many lines breaks its whole text into spans, while a
 * single line keeps one span for the stretch in view. The blinking task doubles as the sign that
 * the field is being edited.
 */
#include "platform/textField.h"

#include "platform/label.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "platform/utf8.h"

namespace glyphspin {
namespace {

/// Keeps a stray paste from making every keystroke slow.
constexpr std::size_t maxCharacters = 1000;
constexpr Millis blinkPeriod = 530;
constexpr Color paper{255, 253, 247};
constexpr Color restingEdge{120, 146, 168};
constexpr Color editingEdge{255, 176, 46};

}  // namespace

// The style refers to the field's own copy of the font name, so font_ has to stay declared before
// style_.
TextField::TextField(Platform& platform, Box box, const TextStyle& style, Lines lines)
    : Group(platform),
      size_(box.size()),
      font_(style.font),
      style_{font_, style.size, style.color, style.align},
      multiline_(lines == Lines::Many),
      frame_(add<Rect>(Box::around({}, size_), paper, 8)),
      labels_(add<Group>()),
      caretBar_(add<Rect>(Box::around({}, {1.5F, style.size * 1.15F}), style.color)) {
    floatAboveContent();
    setPosition(box.centre());
    frame_.setStroke(restingEdge, 1);
    caretBar_.setVisible(false);
    onTouch([this](const Touch& touch) { return touched(touch); });
}

std::string TextField::text() const {
    return utf8::encode(characters_);
}

void TextField::setText(std::string_view text) {
    characters_ = utf8::decode(text).substr(0, maxCharacters);
    // A single line's scroll position lives on in lines_[0].begin, so the old text's is dropped
    // before the new one is laid out.
    lines_ = {{}};
    moveCaret(characters_.size());
}

void TextField::editingBegan() {
    frame_.setStroke(editingEdge, 2);
    caretBar_.setVisible(true);
    blinking_ = every(blinkPeriod, [this] { caretBar_.setVisible(!caretBar_.visible()); });
    report(EditPhase::Began);
}

void TextField::editingEnded() {
    frame_.setStroke(restingEdge, 1);
    caretBar_.setVisible(false);
    blinking_.cancel();
    report(EditPhase::Ended);
}

void TextField::type(std::string_view characters) {
    std::u32string typed = utf8::decode(characters);
    // Control characters go, except that a field of many lines keeps its line breaks.
    std::erase_if(typed,
                  [this](char32_t c) { return (c < U' ' || c == 0x7F) && (!multiline_ || c != U'\n'); });
    // The text never exceeds maxCharacters, so this subtraction cannot wrap. With 998 characters
    // held, a paste of 5 adds its first 2.
    typed.resize(std::min(typed.size(), maxCharacters - characters_.size()));
    if (typed.empty()) return;
    characters_.insert(caret_, typed);
    moveCaret(caret_ + typed.size());
    report(EditPhase::Editing, utf8::encode(typed));
}

void TextField::pressKey(Key key) {
    switch (key) {
        case Key::Return: return multiline_ ? type("\n") : report(EditPhase::Submitted);
        // With the caret at 0 this wraps to the largest index, which erase turns away as out of
        // range.
        case Key::Backspace: return erase(caret_ - 1);
        case Key::Delete: return erase(caret_);
        case Key::Escape:
        case Key::Tab: return platform().setKeyboardFocus(nullptr);
        // Raised to 1 first, so that a caret at 0 stays there instead of wrapping.
        case Key::Left: return moveCaret(std::max<std::size_t>(caret_, 1) - 1);
        case Key::Right: return moveCaret(caret_ + 1);
        case Key::Up: return moveCaretByLines(-1);
        case Key::Down: return moveCaretByLines(1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(characters_.size());
    }
}

bool TextField::touched(const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return true;
    takeFocus();
    const Point point = toLocal(touch.point);
    // A touch above the text counts as row 0; one below the last line is brought back to that line
    // in the next step.
    const auto row = static_cast<std::size_t>(std::max(0.0F, (point.y - textArea().y) / lineStep()));
    moveCaret(indexNear(std::min(topLine_ + row, lines_.size() - 1), point.x));
    platform().setKeyboardFocus(this);
    return true;
}

void TextField::erase(std::size_t index) {
    // Covers Delete at the end of the text as well as Backspace at its start; neither raises an
    // event.
    if (index >= characters_.size()) return;
    characters_.erase(index, 1);
    moveCaret(index);
    report(EditPhase::Editing);
}

void TextField::moveCaret(std::size_t index) {
    caret_ = std::min(index, characters_.size());
    // A move shows the bar at once, even in the dark half of a blink, and keeps it hidden when
    // nobody is editing.
    caretBar_.setVisible(blinking_.running());
    layOut();
}

void TextField::moveCaretByLines(int lines) {
    const std::size_t target = caretLine() + lines;
    if (target < lines_.size()) moveCaret(indexNear(target, caretBar_.x()));
}

void TextField::report(EditPhase phase, std::string newCharacters) {
    // Called through a copy, since the handler may replace itself by calling onEdit.
    if (const auto handler = handler_) handler({phase, std::move(newCharacters)});
}

void TextField::layOut() {
    const auto rows = std::max<std::size_t>(1, static_cast<std::size_t>(textArea().height / lineStep()));
    if (multiline_) {
        lines_ = widgetLines(platform().assets, characters_, style_, textArea().width);
        const std::size_t line = caretLine();
        topLine_ = std::clamp(topLine_, std::max(line + 1, rows) - rows, line);
    } else {
        scrollToCaret();
    }

    labels_.removeChildren();
    // placeOf already adds the indent of the alignment, so the labels themselves start from the
    // left.
    const TextStyle fromLeft{style_.font, style_.size, style_.color, Align::Left};
    for (std::size_t line = topLine_; line < std::min(lines_.size(), topLine_ + rows); ++line) {
        labels_.add<Label>(lines_[line].in(characters_), fromLeft, placeOf(line, lines_[line].begin));
    }
    const Point caret = placeOf(caretLine(), caret_);
    caretBar_.setPosition({std::min(caret.x, textArea().right()), caret.y});
}

void TextField::scrollToCaret() {
    const auto fits = [this](std::size_t begin, std::size_t end) {
        return widthOf({begin, end - begin}) <= textArea().width;
    };
    // Grows an empty stretch at the caret: first back to where the view began, so that it holds
    // still while it can, then to the right, and last to the left again to use up room left over.
    std::size_t begin = caret_;
    std::size_t end = caret_;
    while (begin > lines_[0].begin && fits(begin - 1, end)) --begin;
    while (end < characters_.size() && fits(begin, end + 1)) ++end;
    while (begin > 0 && fits(begin - 1, end)) --begin;
    lines_ = {{begin, end - begin}};
}

Box TextField::textArea() const {
    return localBounds().inset(7);
}

float TextField::widthOf(TextSpan span) const {
    return platform().assets.measure(span.in(characters_), style_).width;
}

std::size_t TextField::caretLine() const {
    // Where one line ends at the index at which the next begins, the caret belongs to the later
    // line.
    std::size_t line = lines_.size() - 1;
    while (line > 0 && lines_[line].begin > caret_) --line;
    return line;
}

Point TextField::placeOf(std::size_t line, std::size_t index) const {
    const TextSpan span = lines_[line];
    const float indent = (textArea().width - widthOf(span)) * shareBefore(style_.align);
    // Rows are counted from the top line in view. A single line sits at 0, the middle of the box.
    const float y = multiline_ ? textArea().y + (static_cast<float>(line - topLine_) + 0.5F) * lineStep() : 0;
    return {textArea().x + indent + widthOf({span.begin, index - span.begin}), y};
}

std::size_t TextField::indexNear(std::size_t line, float x) const {
    std::size_t index = lines_[line].begin;
    // Passes a character once x lies beyond its middle. For one from 10 to 16 the middle is 13, so
    // 12 lands before it and 14 after it.
    while (index < lines_[line].end() && (placeOf(line, index).x + placeOf(line, index + 1).x) / 2 < x)
        ++index;
    return index;
}

}  // namespace glyphspin
