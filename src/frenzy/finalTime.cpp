/*
 * Works out a player's final time from the elapsed seconds and the game's record, and lays out the
 * sum as rows for display. The counts are copied when the object is made, so `seconds` and `table`
 * work from the same figures even if the record changes later. Hints add time; doubles, bonus
 * words and a full grid take it off.
 */
#include "frenzy/finalTime.h"

#include <fmt/core.h>

#include <algorithm>

#include "state/constants/frenzy.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using constants::frenzy::timeadders;

// There is no partial credit: 99 percent deducts nothing.
int gridDeduction(int gridPct) {
    return gridPct == 100 ? timeadders.bonus100deduct : 0;
}

std::string addition(int seconds) {
    // An addition of zero is shown without the plus sign.
    return (seconds > 0 ? "+  " : "") + secondsToTime(seconds);
}

std::string deduction(int seconds) {
    return "–  " + secondsToTime(seconds);
}

std::string countNote(int count, std::string_view thing, std::string_view none) {
    if (count == 0) return std::string(none);
    // One hint gives "(1 Hint)" and three give "(3 Hints)"; zero has already returned its own
    // text.
    return fmt::format("({} {}{})", count, thing, count == 1 ? "" : "s");
}

}  // namespace

FinalTime::FinalTime(int elapsedSeconds, const FrenzyRecord& game)
    : elapsed(elapsedSeconds),
      hints(game.hints),
      doubles(game.doubleWords),
      bonusWords(game.longBonusWords()),
      gridPct(game.gridPct()) {}

int FinalTime::seconds() const {
    // The floor applies to the whole sum, not to each step: 40 seconds with 55 to deduct gives 0,
    // not -15.
    return std::max(0, elapsed + hints * timeadders.hintadder - doubles * timeadders.dbldeduct -
                           bonusWords * timeadders.longbonusdeduct - gridDeduction(gridPct));
}

std::vector<TimeRow> FinalTime::table(GameMode mode) const {
    std::vector<TimeRow> rows{
        {"Actual Elapsed Time:", secondsToTime(elapsed)},
        {"Hint Time Addition:", addition(hints * timeadders.hintadder),
         countNote(hints, "Hint", "(No Hints)")},
        {"Deduction for Double Words:", deduction(doubles * timeadders.dbldeduct),
         countNote(doubles, "Double", "(No Doubles)")},
    };
    if (mode == GameMode::Frenzy) {
        rows.push_back({"Deduction for Bonus Words:", deduction(bonusWords * timeadders.longbonusdeduct),
                        countNote(bonusWords, "Bonus Word", "(No 7+ Bonuses)")});
    }
    rows.push_back({"Deduction for 100% of Grid:", deduction(gridDeduction(gridPct)),
                    gridPct == 100 ? "(Perfect 100%)" : fmt::format("({}%)", gridPct)});
    // A result of exactly 0 gets the marked row too, whether or not the floor was needed.
    rows.push_back(seconds() > 0 ? TimeRow{"Final Time:", secondsToTime(seconds())}
                                 : TimeRow{"Final Time:", " **  0:00", "(MIN of 0:00)"});
    return rows;
}

}  // namespace glyphspin
