#pragma once

#include <functional>

#include "platform/displayObject.h"
#include "state/constants/pageindicator.h"

namespace glyphspin {

/// A row of numbered dots, one for each page of a `SwipePager`. Its position is the middle of the row.
class PageIndicators : public Group {
public:
    using Numbering = constants::pageindicator::Numbering;

    PageIndicators(Platform& platform, const Numbering& numbering, int pageCount, Point middle);

    /// A completed page has a tick, even while it shows. Pages count from 1, whatever their dots say.
    void setPageIndicators(int pageShowing, const std::function<bool(int page)>& isCompleted);

private:
    Numbering numbering_;
};

}  // namespace glyphspin
