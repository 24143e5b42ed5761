#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "state/constants/firsttime.h"
#include "state/gameTypes.h"

// The names of the pictures of the help pages and of the first-time instructions.
namespace glyphspin {

inline std::vector<std::string> pagePictures(std::string_view base, int numPages) {
    std::vector<std::string> names;
    for (int page = 1; page <= numPages; ++page) names.push_back(fmt::format("{}{:04}.jpg", base, page));
    return names;
}

inline std::vector<std::string> helpPictures(GameMode mode) {
    switch (mode) {
        case GameMode::Finder: return pagePictures("gfx/dialogue/help_finder_", 4);
        case GameMode::Frenzy: return pagePictures("gfx/dialogue/help_frenzy_", 4);
        case GameMode::Wsf: return pagePictures("gfx/dialogue/help_wsf_", 4);
        case GameMode::Challenge: return pagePictures("gfx/dialogue/help_chall_", 7);
        default: return pagePictures("gfx/dialogue/help_mp_", 4);
    }
}

inline std::vector<std::string> firstChallengePictures() {
    return pagePictures("gfx/firsttime/ft_challenge_txt_", 15);
}

inline std::string stepPicture(const constants::firsttime::PictureSeries& series, int number) {
    return fmt::format("{}{:04}.png", series.base, number);
}

/// The pages of the Challenge instructions on which the two chains are complete.
inline constexpr int lastLeftRightPage = 11;
inline constexpr int lastTopBottomPage = 15;

/// The series that holds the board overlay of such a page.
constexpr const constants::firsttime::PictureSeries& boardOverlays(int page) {
    using namespace constants::firsttime;
    return page <= lastLeftRightPage ? ft_challenge_lrpoint : ft_challenge_tbpoint;
}

/// An overlay is numbered one less than the page that it belongs to.
inline std::string overlayPicture(const constants::firsttime::PictureSeries& series, int page) {
    return fmt::format("{}{:02}.jpg", series.base, page - 1);
}

}  // namespace glyphspin
