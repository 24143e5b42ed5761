#pragma once

#include "frenzy/frenzyScreenBase.h"

namespace glyphspin {

/// Word Skelby Frenzy, whose words are straight drags.
class WSFScreen : public FrenzyScreenBase {
public:
    explicit WSFScreen(App& app);

private:
    LetterBoardBase& addBoard(Group& holder) override;
    void addPlayButtons() override;
};

}  // namespace glyphspin
