/*
 * Puts a saved game into the few lines of text that sum it up for the player. describeSavedGame
 * visits the variant, and the type it holds picks the describe overload, which returns its lines
 * in the order they are shown. Every overload takes the mode so that one visitor fits them all,
 * though only the board and Frenzy ones use it. The save is only read.
 */
#include "state/savedGames.h"

#include <fmt/core.h>

#include "state/textUtils.h"

namespace glyphspin {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* chipsLine = "-- The placement of all chips on the board.";

/// "1 hint", "2 hints".
std::string counted(int count, std::string_view one, std::string_view many) {
    // Only 1 takes the singular, so 0 gives "0 hints".
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

Lines describe(const MPGameSave& save, GameMode mode) {
    Lines lines{chipsLine};
    // Both lists of seats share this layout; textFor turns one player's share into the text shown
    // for it.
    const auto listSeats = [&](std::string_view title, auto textFor) {
        // The binding needs exactly three seats. The third is always bound, but is shown only when
        // the mode has three players.
        const auto& [first, second, third] = save.players.values;
        lines.push_back(fmt::format("-- {}: {} and {}", title, textFor(first), textFor(second)));
        if (playerCount(mode) == 3) lines.push_back("   and " + textFor(third));
    };
    listSeats("The Players", [](const MPPlayerSave& seat) { return seat.pname; });
    if (isTimed(mode)) {
        listSeats("The Times", [](const MPPlayerSave& seat) {
            // A clock at 0 reads "EXPIRED" instead of "0:00".
            return fmt::format("{} ({})", seat.pname,
                               seat.clocksecs == 0 ? "EXPIRED" : secondsToTime(seat.clocksecs));
        });
    }
    lines.push_back(fmt::format("-- Be ready {}!  It's your turn.", save.players[save.currplayer].pname));
    return lines;
}

Lines describe(const ChallengeGameSave& save, GameMode /*mode*/) {
    const ChallengeRecord& game = save.playerarray.game;
    // Only the chosen branch is evaluated, so front() is reached just when numWords() is 1; a
    // count of 0 takes the plural line.
    return {"-- The same exact boards and Quarle Venmark results.",
            game.numWords() == 1
                ? fmt::format("-- The single word you had placed: {}.", game.words.front().word)
                : fmt::format("-- The {} words that you had placed on the board.", game.numWords()),
            fmt::format("-- Your mid-game score of {} points.", addCommas(game.ttlPoints)),
            game.isTopBottomStage ? "-- You were connecting the Top & Bottom edges."
                                  : "-- You were connecting the Left & Right sides."};
}

// Between rounds the line counts the answers of the whole game; during a round it lists the words
// of that round alone.
std::string finderAnswersLine(const FinderGameSave& save) {
    const FinderRecord& game = save.playerarray.game;
    if (save.roundjustended) {
        return fmt::format("-- To this point, you had found {} correct answers.", game.answers.size());
    }
    std::vector<std::string> words;
    for (const FinderAnswerRecord& answer : game.answersOf(save.roundnum)) words.push_back(answer.word);
    const int round = numberOf(save.roundnum);
    if (words.empty()) return "-- No correct answers had been recorded in this round.";
    if (words.size() == 1)
        return fmt::format("-- Your single round #{} answer was: {}", round, words.front());
    // Two answers CAT and DOG in round 2 give "-- 2 round #2 answers: CAT,DOG".
    return fmt::format("-- {} round #{} answers: {}", words.size(), round, join(words, ","));
}

Lines describe(const FinderGameSave& save, GameMode /*mode*/) {
    const FinderRecord& game = save.playerarray.game;
    const int round = numberOf(save.roundnum);
    // After a round's last answer roundnum still names the finished round, hence the + 1: with R1
    // saved, round 1 was completed and round 2 was beginning.
    return {save.roundjustended
                ? fmt::format("-- You completed Round #{}. Round #{} was beginning.", round, round + 1)
                : fmt::format("-- Round #{} was in progress. The clock read {}.", round,
                              secondsToTime(save.timer.clocksecs)),
            finderAnswersLine(save),
            fmt::format("-- You had used {} so far in the game.", counted(game.hints, "hint", "hints")),
            fmt::format("-- Your score at this point was {} points.", addCommas(game.ttlPoints))};
}

Lines describe(const FrenzyGameSave& save, GameMode mode) {
    const FrenzyRecord& game = save.playerarray.game;
    const std::string clock =
        fmt::format("-- The clock's time of {}.", secondsToTime(save.playerarray.clocksecs));
    const std::string doubles = counted(game.doubleWords, "Double Word", "Double Words");
    const std::string hints = counted(game.hints, "Hint", "Hints");
    // The verb is part of the counted phrase so that "been found" or "been made" can follow: "1
    // word has been found", "5 words have been found".
    const std::string words = counted(game.returnFrenzyNumAnswers(), "word has", "words have");
    // The Wsf text tells how many slots are still to fill and leaves out the bonus words, which
    // the other mode reports. One slot left reads "1 more to go", and five read "5 words to go".
    if (mode == GameMode::Wsf) {
        return {chipsLine, clock, fmt::format("-- {} made and {} used.", doubles, hints),
                fmt::format("-- {} been found and {} to go.", words,
                            counted(frenzySlotCount - game.returnFrenzyNumAnswers(), "more", "words"))};
    }
    return {chipsLine, clock,
            fmt::format("-- {} and {} made.", doubles,
                        counted(game.longBonusWords(), "Bonus Word", "Bonus Words")),
            fmt::format("-- {} Used and a total of {} been made.", hints, words)};
}

}  // namespace

std::vector<std::string> describeSavedGame(const SavedGame& game, GameMode mode) {
    return std::visit([&](const auto& save) { return describe(save, mode); }, game);
}

}  // namespace glyphspin
