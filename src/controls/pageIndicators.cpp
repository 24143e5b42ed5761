/*
 * Lays out one dot for each page, centred on the group's position, and later swaps the dots'
 * pictures to show the current and completed pages. The dots are found again as the group's
 * `Picture` children, whose order stands for the page number, so another `Picture` added here
 * would be counted as a page.
 */
#include "controls/pageIndicators.h"

#include <fmt/core.h>

#include "platform/picture.h"

namespace glyphspin {
namespace {

using namespace constants::pageindicator;

std::string numberedPicture(const Numbering& numbering, int page, bool showing) {
    // `{:d}` writes the flag as 0 or 1. With `first` at 5, page 2 gets the number 6.
    return fmt::format("{}{}_{:d}.png", numbering.base, numbering.first + page - 1, showing);
}

}  // namespace

PageIndicators::PageIndicators(Platform& platform, const Numbering& numbering, int pageCount, Point middle)
    : Group(platform), numbering_(numbering) {
    setPosition(middle);
    for (int page = 1; page <= pageCount; ++page) {
        // Three pages stand at -1, 0 and 1 times `spacex`; four stand at -1.5, -0.5, 0.5 and 1.5
        // times.
        const float x = static_cast<float>(2 * page - pageCount - 1) * spacex / 2;
        add<Picture>(numberedPicture(numbering, page, false), Box::around({x, 0}, size));
    }
}

void PageIndicators::setPageIndicators(int pageShowing, const std::function<bool(int)>& isCompleted) {
    int page = 0;
    for (Picture* dot : childrenOf<Picture>()) {
        ++page;
        dot->setName(isCompleted(page) ? fmt::format("{}checked.png", numbering_.base)
                                       : numberedPicture(numbering_, page, page == pageShowing));
    }
}

}  // namespace glyphspin
