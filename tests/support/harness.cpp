/*
 * Tests drive the simulated game through what is on the screen: each query takes a fresh look, and
 * each action finds its target in such a look before it touches it. Waiting runs the platform's
 * own clock in small steps until a condition holds, and throws when the limit has passed.
 * AppHarness adds the app and a group to that, and Game adds the scenes and starts them, so the
 * destructors undo the layers from the outside in.
 */
#include "support/harness.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "frontend/scenes.h"
#include "state/app.h"

namespace glyphspin::test {
namespace {

std::vector<std::string> kindsOf(std::vector<std::string> names) {
    // Cuts from the last underscore: "pause_120" becomes "pause", and "game_over_7" becomes
    // "game_over". A name without one makes erase throw std::out_of_range.
    for (std::string& name : names) name.erase(name.rfind('_'));
    return names;
}

std::optional<drive::Look::Button> frontmost(const drive::Look& look, std::string_view id) {
    // Searched from the back, since of several buttons with one id the last in the look is the one
    // in front.
    const auto found = std::find_if(look.buttons.rbegin(), look.buttons.rend(),
                                    [id](const auto& button) { return button.id == id; });
    return found == look.buttons.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

// TempFolder is the first base, so its path() is ready when the Simulator is built. The temporary
// folder is made even when the launch names its own documents, and then stays unused.
Harness::Harness(const Launch& launch)
    : Simulator({launch.documents.empty() ? path() : launch.documents, launch.resources, launch.size,
                 launch.seed, launch.date}),
      documents_(launch.documents.empty() ? path() : launch.documents) {}

drive::Look::Button Harness::button(std::string_view id) {
    if (auto found = frontmost(peek(), id)) return *found;
    throw std::runtime_error("no button " + std::string(id) + " on " + platform.scenes().currentName());
}

void Harness::press(std::string_view id) {
    const drive::Look::Button target = button(id);
    if (!target.active) throw std::runtime_error("button " + target.id + " is switched off");
    tap(target.box.centre());
    runFrame();
}

void Harness::drag(Point from, Point to, Millis time) {
    down(from);
    // At 60 frames per second, 200 ms would make 12 steps. At least one step is taken even for a
    // time of 0, which keeps the division below sound and lets the last move land exactly on `to`.
    const Millis steps = std::max<Millis>(1, time * framesPerSecond / 1000);
    for (Millis step = 1; step <= steps; ++step) {
        runFrame();
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    up(to);
}

void Harness::waitUntil(const std::function<bool()>& done, std::string_view what, Millis limit) {
    // The condition is tried before the deadline, so one that already holds costs no time, and one
    // that comes true in the last wait still counts.
    for (const Millis deadline = platform.now() + limit; !done(); wait(50)) {
        if (platform.now() > deadline) throw std::runtime_error("waited in vain for " + std::string(what));
    }
}

std::string Harness::dismissAlert(std::string_view title) {
    waitUntil([&] { return platform.alerts().showing() && platform.alerts().showing()->title == title; },
              title);
    // Copied before the choice is made, while the alert is still showing.
    std::string message = platform.alerts().showing()->message;
    platform.alerts().choose(1);
    runFrame();
    return message;
}

void Harness::waitForButton(std::string_view id) {
    std::optional<Box> last;
    const auto settled = [&] {
        const auto found = frontmost(peek(), id);
        // exchange stores the new box and yields the one before, so the button must have the same
        // box in two looks, 50 ms apart. The first look can never succeed, as `last` is still
        // empty. While the button is inactive `last` is left alone.
        return found && found->active && std::exchange(last, found->box) == found->box;
    };
    waitUntil(settled, id);
}

void Harness::waitForText(std::string_view words) {
    waitUntil([&] { return showsText(words); }, words);
}

void Harness::waitForScene(std::string_view name) {
    waitUntil([&] { return platform.scenes().currentName() == name && !platform.scenes().isChanging(); },
              name);
}

drive::Look::Square Harness::square(Square square) {
    // Kept in a variable because the look is a temporary, and `found` points into this vector.
    const std::vector<drive::Look::Square> squares = peek().squares;
    const auto found = std::ranges::find(squares, nameOf(square), &drive::Look::Square::name);
    if (found == squares.end()) throw std::runtime_error("no square " + nameOf(square));
    return *found;
}

void Harness::tapSquare(Square square) {
    const drive::Look::Square target = this->square(square);
    if (!target.inView) throw std::runtime_error("square " + target.name + " is out of reach");
    tap(target.centre);
    wait(350);
}

void Harness::trace(const Squares& squares) {
    for (const Square square : squares) tapSquare(square);
}

void Harness::waitForBoard() {
    waitUntil([this] { return std::ranges::any_of(peek().squares, &drive::Look::Square::inView); },
              "the board");
}

std::string Harness::lettersShown() {
    std::string letters;
    for (const auto& square : peek().squares) letters += square.letter;
    return letters;
}

bool Harness::canPress(std::string_view id) {
    const auto found = frontmost(peek(), id);
    return found && found->active;
}

bool Harness::showsText(std::string_view words) {
    std::string all;
    // Joins the labels with single blanks: "one two " and "three" give "one two three", and
    // "well-" and "known" give "well-known". Words may therefore also match across two separate
    // labels that follow each other.
    for (const auto& label : peek().texts) {
        all += label.text;
        if (!all.ends_with(' ') && !all.ends_with('-')) all += ' ';
    }
    return all.find(words) != std::string::npos;
}

bool Harness::showsPicture(std::string_view part) {
    return std::ranges::any_of(peek().pictures,
                               [part](const auto& name) { return name.find(part) != std::string::npos; });
}

std::vector<std::string> Harness::dialogs() {
    return kindsOf(peek().dialogs);
}

std::vector<std::string> Harness::banners() {
    return kindsOf(peek().banners);
}

AppHarness::AppHarness(const Launch& launch)
    : Harness(launch), app_(std::make_unique<App>(platform)), screen_(platform.stage().add<Group>()) {}

AppHarness::~AppHarness() {
    // The destructor's body runs before the members go, so whatever a test put in the group is
    // removed while the app still exists.
    screen_.remove();
}

Game::Game(const Launch& launch) : AppHarness(launch) {
    registerScenes(app());
    app().start();
}

Game::~Game() {
    // Checked here, at the end of the test, while the app and the platform still exist, so
    // problems from the whole run count.
    EXPECT_THAT(platform.assets.problems(), testing::IsEmpty());
}

}  // namespace glyphspin::test
