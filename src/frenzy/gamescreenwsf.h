#pragma once

#include "frenzy/frenzyScreen.h"

namespace glyphspin {

/// Word Skelby Frenzy, whose words are straight drags.
class GameScreenWSF : public FrenzyScreen {
public:
    explicit GameScreenWSF(App& app);

private:
    LetterBoardBase& addBoard(Group& holder) override;
    void addPlayButtons() override;
};

}  // namespace glyphspin
