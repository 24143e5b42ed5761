#pragma once

#include <string>
#include <string_view>

#include "controls/dialogue_timed.h"
#include "dialogs/endPanel.h"
#include "finder/answerSlots.h"

namespace glyphspin {

std::string roundTitle(FinderRound round);
/// The round's one clue; in round 1, what there is to do.
std::string roundInfo(const FinderPuzzle& puzzle, FinderRound round);
/// For a slot that has just given a hint.
BannerMessage hintBanner(const AnswerSlot& slot);
EndTexts roundEndTexts(const FinderRecord& game, FinderRound round, int seconds);

}  // namespace glyphspin
