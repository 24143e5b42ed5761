/*
 * Queues modal alerts and shows the front one as a card of text and buttons over a shaded screen.
 * The view knows nothing of the queue: touches and keys both end in its callback, which leads to
 * Alerts::choose. That takes the alert off the queue, removes the view, tells the caller and
 * brings up the next. An alert lives only as long as its owner, which update checks before it
 * shows anything.
 */
#include "platform/alerts.h"

#include "platform/label.h"
#include "platform/lineBreaks.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "platform/utf8.h"

namespace glyphspin {
namespace {

constexpr std::size_t maxButtons = 4;
constexpr float cardWidth = 272;
constexpr float margin = 16;
constexpr float innerWidth = cardWidth - 2 * margin;
constexpr float buttonHeight = 42;
constexpr float buttonGap = 8;

constexpr Color shade{4, 12, 26, 160};
constexpr Color paper{252, 248, 238};
constexpr Color ink{22, 38, 60};
constexpr Color buttonUp{32, 96, 142};
constexpr Color buttonDown{16, 56, 90};
constexpr Color keyboardRing{255, 176, 46};

constexpr TextStyle titleStyle{systemFontBold, 17, ink};
constexpr TextStyle messageStyle{systemFont, 14, ink};
constexpr TextStyle buttonStyle{systemFontBold, 15, white};

}  // namespace

class AlertView : public Group {
public:
    AlertView(Platform& platform, const Alert& alert, std::function<void(int)> choose)
        : Group(platform), choose_(std::move(choose)) {
        add<Rect>(platform.device.screen(), shade);
        auto& card = add<Group>();
        // Each step takes the y where the last one ended and answers its own end, so the final y
        // is the card's height.
        float y = addText(card, alert.title, titleStyle, margin + 2);
        y = addText(card, alert.message, messageStyle, y);
        y = addButtons(card, alert.buttons, y + 6) + margin;
        // The paper can be added only now that the height is known, so it has to be sent behind
        // the words and buttons.
        card.add<Rect>(Box{-cardWidth / 2, 0, cardWidth, y}, paper, 16).toBack();

        card.setReferencePoint({0, y / 2});
        card.setPosition(platform.device.screen().centre());
        // Shrinks a card that is too tall for the content height, but never enlarges a small one.
        card.setScale(std::min(1.0F, (contentHeight - margin) / y));
    }

    void pressKey(Key key) {
        const int count = static_cast<int>(faces_.size());
        // With nothing selected, Return presses the first button. Choosing removes this view, so
        // each choice returns at once.
        if (key == Key::Return) return choose_(selected_.value_or(0) + 1);
        if (key == Key::Escape && escape_) return choose_(*escape_ + 1);
        // With nothing selected, -1 + 1 starts at the first button; from the last one the
        // remainder wraps to 0.
        if (key == Key::Tab || key == Key::Right || key == Key::Down)
            select((selected_.value_or(-1) + 1) % count);
        // Adding count keeps the index from going negative: of three buttons, 0 goes to 2. With
        // nothing selected it also starts at the last.
        if (key == Key::Left || key == Key::Up) select((selected_.value_or(0) + count - 1) % count);
    }

private:
    /// Answers the y below the text.
    float addText(Group& card, const std::string& text, const TextStyle& style, float y) {
        if (text.empty()) return y;
        const std::u32string characters = utf8::decode(text);
        const float step = style.size * 1.3F;
        for (const TextSpan span : widgetLines(platform().assets, characters, style, innerWidth)) {
            std::string line = span.in(characters);
            // Trailing spaces would push the centred line to the left. For a line of spaces alone,
            // npos + 1 is 0 and the whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            card.add<Label>(line, style, Point{0, y + step / 2});
            y += step;
        }
        return y + 8;
    }

    /// Two buttons share a row; any other number is stacked. Answers the y below them.
    float addButtons(Group& card, const std::vector<std::string>& words, float y) {
        const bool row = words.size() == 2;
        // The inner width is 272 - 2 * 16 = 240, so two buttons in a row get (240 - 8) / 2 = 116
        // each.
        Box box{-innerWidth / 2, y, row ? (innerWidth - buttonGap) / 2 : innerWidth, buttonHeight};
        for (const std::string& word : words) {
            // Escape presses a lone button or the one that declines. If several words match, the
            // last one counts.
            if (words.size() == 1 || word == "Cancel" || word == "NO")
                escape_ = static_cast<int>(faces_.size());
            addButton(card, word, box);
            y = box.bottom();
            box = box.moved(row ? Point{box.width + buttonGap, 0} : Point{0, buttonHeight + buttonGap});
        }
        return y;
    }

    void addButton(Group& card, const std::string& word, Box box) {
        auto& face = card.add<Rect>(box, buttonUp, 11);
        card.add<Label>(word, buttonStyle, box.centre()).setMaxWidth(box.width - 12);
        faces_.push_back(&face);
        // The face is already in the list, so its size gives this button's number, counted from 1.
        face.onTouch([this, &face, number = static_cast<int>(faces_.size())](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) face.takeFocus();
            // The face keeps the focus when the finger slides off, so sliding back presses it
            // again, while lifting outside chooses nothing.
            const bool pressed = face.hasFocus() && face.stageBounds().contains(touch.point);
            face.setFill(pressed && !touch.over() ? buttonDown : buttonUp);
            if (pressed && touch.phase == TouchPhase::Ended) choose_(number);
            return true;
        });
    }

    void select(int index) {
        if (selected_) faces_[*selected_]->setStroke(transparent, 0);
        selected_ = index;
        faces_[index]->setStroke(keyboardRing, 3);
    }

    std::function<void(int)> choose_;
    std::vector<Rect*> faces_;
    std::optional<int> selected_;
    std::optional<int> escape_;
};

void Alerts::show(DisplayObject& owner, Alert alert, std::function<void(int)> onChoice) {
    // Every alert needs a button to be dismissed by; those beyond the fourth are dropped.
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    alert.buttons.resize(std::min(alert.buttons.size(), maxButtons));
    queue_.push_back({owner, std::move(alert), std::move(onChoice)});
    update();
}

const Alert* Alerts::showing() const {
    // A view may still be up after its owner has gone, until the next update; such an alert no
    // longer counts as showing.
    return view_ && queue_.front().owner ? &queue_.front().alert : nullptr;
}

bool Alerts::choose(int button) {
    const Alert* alert = showing();
    if (!alert || button < 1 || button > static_cast<int>(alert->buttons.size())) return false;
    // The callback is taken out and the alert and its view are cleared before it runs, so that it
    // can itself show another alert.
    const auto onChoice = std::move(queue_.front().onChoice);
    queue_.pop_front();
    view_.remove();
    if (onChoice) onChoice(button);
    update();
    return true;
}

void Alerts::pressKey(Key key) {
    if (view_) view_->pressKey(key);
}

void Alerts::update() {
    if (showing()) return;
    view_.remove();
    // Orphans are dropped from the whole queue, not just its front, so the next alert shown has a
    // living owner.
    std::erase_if(queue_, [](const Waiting& waiting) { return !waiting.owner; });
    if (queue_.empty()) return;
    view_ = layer_.add<AlertView>(queue_.front().alert, [this](int button) { choose(button); });
    layer_.platform().cancelTouch();
}

}  // namespace glyphspin
