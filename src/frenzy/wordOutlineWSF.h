#pragma once

#include "board/letterBoardBase.h"
#include "frenzy/straightRun.h"
#include "platform/picture.h"

namespace glyphspin {

/// The highlight of a straight run, stretched to the size of its board's squares.
class WordOutlineWSF : public Picture {
public:
    WordOutlineWSF(Platform& platform, const LetterBoardBase& board, const StraightRun& run)
        : Picture(platform, run.picture(), constants::wsf::outlinesize) {
        setReferencePoint(localBounds().topLeft() + run.placeInPicture(run.start));
        setScale(board.layout().spacing / constants::wsf::gridinfo.spacing);
        setPosition(board.boxOf(run.start).centre());
    }
};

}  // namespace glyphspin
