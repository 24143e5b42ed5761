/*
 * Turns a save slot into the JSON text of its file. fileText visits the slot's game, and the
 * toJson overload for the type it holds builds the object; fileText then adds the keys that a slot
 * has with or without a game. The overloads share playerPart and, for one-player games,
 * puzzleGame. Lists of words become parallel arrays, so every array made from one list must keep
 * its order and length.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/utf8.h"
#include "state/jsonReader.h"
#include "state/saveSlot.h"

namespace glyphspin {
namespace {

using Json = nlohmann::json;

/// One thing about every item, as an array. The files keep a list of records as arrays that run in step.
template <class Item, class Field>
Json column(const std::vector<Item>& items, Field field) {
    // An explicit array makes an empty list come out as [], where a default Json would be null.
    Json array = Json::array();
    // std::invoke lets a field be a lambda, a function or a pointer to a data member.
    for (const Item& item : items) array.push_back(std::invoke(field, item));
    return array;
}

Json squareNames(const Squares& squares) {
    return column(squares, nameOf);
}

/// A clock, a count or a score as the reader takes it: a game that has run for weeks is saved with the most.
int within(int value, int most) {
    // Both ends are held, so a negative value is saved as 0.
    return std::clamp(value, 0, most);
}

int seconds(int clocksecs) {
    return within(clocksecs, saved::mostSeconds);
}

Json wordPoints(const auto& words) {
    return column(words, [](const auto& made) { return within(made.points, saved::mostWordPoints); });
}

/// The keys that every player's part begins with.
Json playerPart(const auto& player, const auto& words) {
    // Each inner list is a text followed by a value, which is what makes the library build an
    // object here and not an array.
    return {{"pid", textOf(player.pid)},
            {"pname", utf8::firstCharacters(player.pname, maxNameLength)},
            {"wordsarray", column(words, [](const auto& made) { return made.word; })},
            {"posarray", column(words, [](const auto& made) { return squareNames(made.squares); })}};
}

/// The keys that every one-player game has.
Json puzzleGame(const auto& save, Json playerArray) {
    return {{"puzzlefile", save.puzzle.filename},
            {"whichdirectory", textOf(save.puzzle.indirectory)},
            {"currplayer", textOf(save.playerarray.pid)},
            {"playerarray", std::move(playerArray)}};
}

Json toJson(const MPGameSave& save, GameMode mode) {
    Json file{{"cardarray", save.cardarray}, {"currplayer", textOf(save.currplayer)}};
    // The mode decides which seats are written; a seat that seatsOf leaves out gets no keys.
    for (const PlayerId seat : seatsOf(mode)) {
        const MPPlayerSave& player = save.players[seat];
        Json part = playerPart(player, player.game.words);
        // One zero for each word keeps this array in step with wordsarray: three words give
        // [0,0,0].
        part["pointsarray"] = std::vector<int>(player.game.words.size(), 0);
        part["numletters"] = player.game.numLetters;
        part["numturns"] = player.game.numTurns();
        part["clocksecs"] = seconds(player.clocksecs);
        file[fmt::format("{}array", textOf(seat))] = std::move(part);
        // The groups of chips stand beside the player's part at the top level, not inside it.
        file[fmt::format("{}ownerarray", textOf(seat))] = column(save.ownerarray[seat], squareNames);
    }
    return file;
}

// The mode is unused, but taking it lets the single visitor in fileText call every overload alike.
Json toJson(const ChallengeGameSave& save, GameMode /*mode*/) {
    const ChallengeRecord& game = save.playerarray.game;
    Json part = playerPart(save.playerarray, game.words);
    part["pointsarray"] = wordPoints(game.words);
    part["worddirectarray"] =
        column(game.words, [](const ChallengeWord& made) { return textOf(made.stage); });
    part["istopbottomstage"] = game.isTopBottomStage;
    part["totalpoints"] = within(game.ttlPoints, saved::mostTotalPoints);
    return puzzleGame(save, std::move(part));
}

Json toJson(const FinderGameSave& save, GameMode /*mode*/) {
    const FinderRecord& game = save.playerarray.game;
    Json part = playerPart(save.playerarray, game.answers);
    part["answernumarray"] = column(game.answers, &FinderAnswerRecord::answerNumber);
    part["pointsarray"] = wordPoints(game.answers);
    part["multiplearray"] = column(game.answers, &FinderAnswerRecord::multiplier);
    part["roundarray"] =
        column(game.answers, [](const FinderAnswerRecord& answer) { return textOf(answer.round); });
    // The clock comes from the round's timer; the clocksecs that the player's share also has is
    // not written.
    part["clocksecs"] = seconds(save.timer.clocksecs);
    part["currmultiple"] = save.timer.currmultiple;
    part["timerpercent"] = save.timer.timerpercent;
    part["totalpoints"] = within(game.ttlPoints, saved::mostTotalPoints);
    part["finderhints"] = within(game.hints, saved::mostHints);

    Json file = puzzleGame(save, std::move(part));
    // The round belongs to the game, so these two keys go in the outer object. They are added once
    // puzzleGame has made it.
    file["roundnum"] = numberOf(save.roundnum);
    file["roundjustended"] = save.roundjustended;
    return file;
}

Json toJson(const FrenzyGameSave& save, GameMode mode) {
    const FrenzyRecord& game = save.playerarray.game;
    Json part = playerPart(save.playerarray, game.words);
    // Each length gets a key of its own: a length of 5 is saved under "w5".
    for (const int length : frenzyLengths)
        part[fmt::format("w{}", length)] = game.returnFrenzyWordsMadeThisLength(length);
    part["hints"] = within(game.hints, saved::mostHints);
    part["gridpct"] = game.gridPct();
    part["doublewords"] = game.doubleWords;
    part["clocksecs"] = seconds(save.playerarray.clocksecs);
    // Both Frenzy modes share this function, but only a file of GameMode::Frenzy has the two bonus
    // keys.
    if (mode == GameMode::Frenzy) {
        part["bonus"] = game.bonusWords();
        part["longbonuswords"] = game.longBonusWords();
    }
    return puzzleGame(save, std::move(part));
}

}  // namespace

std::string SaveSlot::fileName() const {
    return fmt::format("gly_{}Save.txt", concatenatedGameName(mode, subtype));
}

std::string SaveSlot::fileText(std::string_view version) const {
    Json file;
    if (game) {
        // This assignment replaces the whole object, so it must come before any other key is set.
        file = std::visit([&](const auto& save) { return toJson(save, mode); }, *game);
        file["allnamestogether"] = allnamestogether;
    }
    // These keys are written for an empty slot too, which is saved as false with the gameid
    // "none".
    file["saved"] = game.has_value();
    file["gamenumber"] = gameNumber;
    file["gameid"] = game ? textOf(mode) : "none";
    file["saveversion"] = version;
    return jsonText(file);
}

}  // namespace glyphspin
