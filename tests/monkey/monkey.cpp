/*
 * Plays the game through a WatchedGame with a mixture of sensible moves and random input. Each
 * turn is a burst of input, some words, a clock run down or a check that may end in a new launch.
 * The game reports its inputs back to note, which counts them and keeps the latest for the failure
 * report. Trouble travels as a runtime_error up to run, which turns it into text. The choices come
 * from one generator, so adding, dropping or reordering a draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "board/letterBoardBase.h"
#include "controls/gameClock.h"
#include "controls/ui.h"
#include "platform/textField.h"
#include "platform/web/socialNetwork.h"
#include "state/app.h"
#include "state/arrayUtils.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

constexpr std::size_t inputsRemembered = 40;

constexpr std::array screens{smallScreen, normalScreen, tallScreen, Size{768, 1024}, Size{500, 1100}};
/// The first launch is on the first of these, so that the mini season is offered whenever it is on.
constexpr std::array days{LocalTime{2013, 1, 10}, LocalTime{2013, 2, 22}, LocalTime{2025, 3, 14}};

/// With the characters that the stored files and the web's addresses give a meaning to, and broken UTF-8.
constexpr auto typings = std::to_array<std::string_view>(
    {"Ann", "quiz", " ", "   ", "WWWWWWWWWWWWWWWWWWWWWWWWW", "a|b=c", "1:2,3", "\"\\", "<b>&amp;", "%s{}",
     "../?#", "Zoë", "日本語", "🙂", "\xff\xfe", "\xe2\x82", "\n\t\x7f", std::string_view("a\0b", 3)});

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::filesystem::path documents)
    : random_(seed), documents_(std::move(documents)), token_(SocialNetwork::tokenVariable, "token") {
    server_.on("/define", {"<h1>Word</h1><pre>What it means, and <a href=\"/define?more\">more</a>.</pre>"});
}

std::string Monkey::run(std::int64_t inputs) {
    try {
        // The game outlives the call, so a later call with a higher total goes on where this one
        // stopped.
        if (!game_) launch();
        while (inputs_ < inputs) takeTurn();
        game_->expectResponse();
        return {};
    } catch (const std::runtime_error& error) {
        return fmt::format("{}\nAt input {}: {}", join({lastInputs_.begin(), lastInputs_.end()}, "\n"),
                           inputs_, error.what());
    }
}

void Monkey::launch() {
    // Settled before the reset, because whether there is a game tells the first launch from the
    // later ones.
    const LocalTime day = game_ ? random_.pick(days) : days.front();
    // The old game has to be gone before its files are listed, so that anything it writes on its
    // way out is included.
    game_.reset();
    const Files before = filesIn(documents_);
    game_.emplace(Launch{.size = random_.pick(screens),
                         .seed = static_cast<std::uint64_t>(random_.between(1, 1'000'000)),
                         .date = day,
                         .documents = documents_});
    // The files are compared across the launch. One that the new game has repaired is one that it
    // would not take as it found it, and its old content goes into the message.
    if (const std::string name = fileRepaired(before, filesIn(documents_)); !name.empty())
        throw std::runtime_error("the game does not accept its own " + name + ": " + before.at(name));

    if (chance(75)) {
        ConstantsHolder& constants = game_->app().Constants;
        constants.dictionarybaseurl = server_.address("/define?");
        constants.facebookbaseurl = server_.address("/");
        constants.facebookAppID = "1234";
        // The upload works in 70 of 100 of these launches, which are themselves 75 of 100, so in
        // about half of all launches.
        server_.on("/me/photos", {.body = "{}", .status = chance(70) ? 200 : 500});
    }
    // The callback belongs to the game just made, so each launch sets it again. It holds this, so
    // the monkey must stay where it is while the game lives.
    game_->onInput = [this](std::string_view input, const Sight& sight) { note(input, sight); };
    ++reached_["launch"];
}

void Monkey::note(std::string_view input, const Sight& sight) {
    Platform& platform = game_->platform;
    const std::string mode(textOf(game_->app().GBL.gamemode));
    std::vector<std::string> showing{"scene " + platform.scenes().currentName()};
    for (const LargeDialog* dialog : sight.dialogs) showing.push_back("dialog " + kindOf(*dialog));
    if (sight.gameOver()) showing.push_back("end of " + mode);
    if (const Alert* alert = platform.alerts().showing()) showing.push_back("alert " + alert->title);
    for (const std::string& thing : showing) {
        // Only what was not there after the previous input is counted. A dialog that stays open
        // for ten inputs counts once, and again if it closes and comes back.
        if (!contains(showing_, thing)) ++reached_[thing];
    }
    showing_ = std::move(showing);

    ++inputs_;
    lastInputs_.push_back(fmt::format("{:>9} ms  {:<28} {}", platform.now(), input, join(showing_, ", ")));
    if (lastInputs_.size() > inputsRemembered) lastInputs_.pop_front();
}

void Monkey::takeTurn() {
    // Of 100 turns about 55 are random input, 20 play up to three words, 10 play up to thirty, 6
    // run a clock down and 9 check the response, 2 of which launch again.
    const int roll = random_.between(1, 100);
    if (roll <= 55) {
        romp(random_.between(5, 80));
    } else if (roll <= 75) {
        playOn(random_.between(1, 3));
    } else if (roll <= 85) {
        playOn(30);
    } else if (roll <= 91) {
        runClockDown();
    } else {
        game_->expectResponse();
        if (roll > 98) launch();
    }
}

void Monkey::playOn(int words) {
    for (; words > 0; --words) {
        // Repeated for every word, since the random input at the end of the loop may have led out
        // of play.
        game_->reachPlay(anyChoice());
        const auto meddle = [this] {
            if (chance(3)) game_->pass(anyShortTime());
        };
        if (!game_->playWord(meddle) || game_->sight().gameOver()) break;
        if (chance(5)) romp(3);
    }
    game_->pass(anyShortTime());
    // The end of a game gets a long burst of its own, so that its dialogs are tried too.
    if (game_->sight().gameOver()) romp(60);
}

/// What follows then falls in the moments in which a player's time runs out.
void Monkey::runClockDown() {
    game_->reachPlay(gameChoice(chance(70) ? GameMode::Mps3 : GameMode::Mps2, GameSubtype::None));
    const Sight sight = game_->sight();
    // Without a running clock in a timed mode there is nothing to run down, so some time from 5 to
    // 60 seconds passes instead.
    if (sight.runningClocks.empty() || !isTimed(game_->app().GBL.gamemode))
        return game_->pass(random_.between(5000, 60000));
    // Stops up to 1.5 seconds short: a clock at 90 seconds and a draw of 600 let 89,400 ms pass
    // and leave 0.6 seconds to romp in. The lower bound of 0 is for a clock with less left than
    // the draw.
    game_->pass(std::max(0, sight.runningClocks.front()->returnSeconds() * 1000 - random_.between(0, 1500)));
    romp(20);
}

void Monkey::romp(int inputs) {
    for (; inputs > 0; --inputs) anyInput();
    // Neither sounds nor addresses are to pile up.
    game_->backend.takeSoundsPlayed();
    game_->backend.takeAddressesOpened();
}

void Monkey::anyInput() {
    // An alert is answered first in 40 of 100 cases; otherwise the input goes on below as if it
    // were not there. Typing is likely only while something has the keyboard focus.
    if (const Alert* alert = game_->platform.alerts().showing(); alert && chance(40))
        return answerAlert(*alert);
    if (chance(game_->platform.keyboardFocus() ? 50 : 1)) return typeAnything();
    const int roll = random_.between(1, 100);
    if (roll <= 22) return tapAnyButton();
    if (roll <= 47) return game_->tapAt(anyPoint());
    if (roll <= 57) {
        // The points are drawn in statements of their own because C++ leaves the order of
        // evaluating arguments open, and a seed has to give the same swipe with every compiler.
        const Point from = anyPoint();
        const Point to = anyPoint();
        return game_->swipe(from, to, random_.between(1, 400));
    }
    if (roll <= 75) return touchInPhases();
    if (roll <= 97) return game_->pass(anyShortTime());
    disturb();
}

/// The finger may stay down through whatever comes next.
void Monkey::touchInPhases() {
    constexpr std::array names{"down", "move", "up", "cancel"};
    // The repeats are weights: three in eight go down, two move, two go up and one cancels.
    // Nothing makes the phases follow each other in order.
    const int phase = random_.pick(std::array{0, 0, 0, 1, 1, 2, 2, 3});
    const Point point = anyPoint();
    switch (phase) {
        case 0: game_->down(point); break;
        case 1: game_->move(point); break;
        case 2: game_->up(point); break;
        default: game_->cancel();
    }
    game_->made(fmt::format("{} {:.0f} {:.0f}", names[phase], point.x, point.y));
}

/// Sometimes within one frame, as two clicks of a mouse can be when the game has stalled.
void Monkey::tapAnyButton() {
    const Sight sight = game_->sight();
    if (sight.buttons.empty()) return game_->pass(anyShortTime());
    const ButtonBase& button = *random_.pick(sight.buttons);
    // The name and the centre are taken before the touch, because what the touch sets off may
    // remove the button.
    const std::string input = "tap " + button.id();
    const Point centre = button.stageBounds().centre();
    game_->down(centre);
    game_->wait(random_.pick(std::array{0, 17, 50, 50, 300}));
    game_->up(centre);
    game_->made(input);
}

void Monkey::typeAnything() {
    if (chance(40)) {
        const int key = random_.between(0, static_cast<int>(Key::End));
        game_->platform.pressKey(static_cast<Key>(key));
        return game_->made(fmt::format("key {}", key));
    }
    game_->platform.typeText(random_.pick(typings));
    game_->made("type");
}

void Monkey::answerAlert(const Alert& alert) {
    // Buttons are numbered from 1, so the alert must have at least one.
    const int button = random_.between(1, static_cast<int>(alert.buttons.size()));
    game_->platform.alerts().choose(button);
    game_->made(fmt::format("alert {}", button));
}

void Monkey::disturb() {
    Platform& platform = game_->platform;
    // The second chance applies to what the first leaves: about 10 in 100 draw, 45 turn the wheel
    // and 45 suspend.
    if (chance(10)) {
        game_->backend.drawFrame(platform);
        game_->made("draw");
    } else if (chance(50)) {
        const Point point = anyPoint();
        platform.wheel(point, static_cast<float>(random_.between(-300, 300)));
        game_->made("wheel");
    } else {
        platform.sendSystemEvent(SystemEvent::ApplicationSuspend);
        game_->runFrame();
        platform.sendSystemEvent(SystemEvent::ApplicationResume);
        game_->made("suspend");
    }
}

/// More often than not on something that answers, and now and then off the screen.
Point Monkey::anyPoint() {
    const Sight sight = game_->sight();
    // The negative inset widens the screen by 10 on each side, which is where the points off the
    // screen come from.
    Box area = game_->platform.device.screen().inset(-10);
    if (!sight.fields.empty() && chance(30)) {
        area = random_.pick(sight.fields)->stageBounds();
    } else if (sight.boardOn() && chance(60)) {
        // Without text fields but with the board on, 60 in 100 points fall on the grid. A quarter
        // of the other 40 go to a button, if there is one, and the remaining 30 anywhere.
        area = area.intersected(sight.board->stageTransform()(sight.board->gridBox()));
    } else if (!sight.buttons.empty() && chance(25)) {
        area = random_.pick(sight.buttons)->stageBounds();
    }
    const auto share = [this] { return static_cast<float>(random_.fraction()); };
    return {area.x + area.width * share(), area.y + area.height * share()};
}

/// Mostly shorter than a fade, a deal or a turn.
Millis Monkey::anyShortTime() {
    // The limit is drawn first and then a time up to it, so short waits prevail, though one in
    // five can last up to 3 seconds.
    return random_.between(1, random_.pick(std::array{50, 300, 300, 1000, 3000}));
}

const GameChoice& Monkey::anyChoice() {
    const GameChoice& choice = random_.pick(gameChoices);
    // Draws again until the choice can be played, so the list must hold at least one choice that
    // is not Mini.
    return choice.subType != GameSubtype::Mini || game_->app().GBL.miniActive ? choice : anyChoice();
}

}  // namespace glyphspin::test
