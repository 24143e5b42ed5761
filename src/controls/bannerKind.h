#pragma once

#include <string>

#include "state/constants/dialogueTimed.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// What a banner tells. Its picture carries the message; a screen adds only the texts noted here.
enum class BannerKind {
    YourTurn,
    NotWord,  ///< Body: the letters traced.
    TooShort,
    Unused,
    NotOpponent,
    NotSameWord,
    MustTouch,
    ChallengeLeftRight,
    ChallengeTopBottom,
    ChallengeNotLeftRight,
    Hint,     ///< Title and body.
    Generic,  ///< Title and body.
    Magic,    ///< Title and body.
    Already,  ///< Body: the word.
    NoSlot,   ///< Body: the word.
    FrenzyLength,
};

template <>
struct TextForms<BannerKind> {
    static constexpr std::array texts{"yourturn",    "notword",     "tooshort",  "unused",
                                      "notopponent", "notsameword", "musttouch", "chall_LtoR",
                                      "chall_TtoB",  "chall_notLR", "hint",      "generic",
                                      "magic",       "already",     "noslot",    "frenlngth"};
};

constexpr const constants::dialogue::BannerFrame& frameOf(BannerKind kind) {
    const bool isChallenge = kind == BannerKind::ChallengeLeftRight ||
                             kind == BannerKind::ChallengeTopBottom ||
                             kind == BannerKind::ChallengeNotLeftRight;
    return isChallenge ? constants::dialogue::timedchallengebkgpt : constants::dialogue::timedbkgpt;
}

inline std::string bannerPicture(BannerKind kind, PlayerId player) {
    return std::string(constants::dialogue::timedbkggfx)
        .append(textOf(kind == BannerKind::Magic ? BannerKind::Generic : kind))
        .append("_")
        .append(textOf(player))
        .append(".png");
}

}  // namespace glyphspin
