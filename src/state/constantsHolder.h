#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "state/dates.h"
#include "state/settings.h"

namespace glyphspin {

/// The values that are settled at start-up: the device, the fonts, the outside links and the days of the
/// mini collection. Positions, sizes and picture names are in state/constants/.
struct ConstantsHolder : Settings {
    ConstantsHolder(const Device& device, Settings settings);

    /// Whether a player who first played on `firstPlayDate` is offered the mini collection today.
    /// A window that is not configured is set to one that lies in the past.
    bool decideMiniActive(ShortDate firstPlayDate, ShortDate today);

    bool isSimulator() const { return environment == "simulator"; }

    std::string model;
    std::string platform;
    std::string environment;
    float contentW = contentWidth;
    float contentH = contentHeight;
    float viewW = contentWidth;
    float viewH = contentHeight;

    /// The phone layout, which every device gets.
    bool isIPhone = true;
    /// Black bars, and neither a status bar nor Game Center, which every device gets too.
    bool isAndroid = true;
    /// A tall screen, which shows `iPhone5AddY` more units above and below the content area.
    bool isIPhone5 = false;
    float iPhone5AddY = 0;
    /// Taken off the y of the bottom row of buttons.
    float bottomButtonOffset = 0;

    /// For body text.
    std::string_view Frutiger67BC = "Frutiger-BoldCn";
    /// For titles and clocks.
    std::string_view Frutiger87EBC = "Frutiger-ExtraBlackCn";
    std::string_view HelveticaLT = "HelveticaLTStd-Bold";
    std::string_view Boulder;

    std::string releaseversion = "1.02";

    std::optional<ShortDate> miniStartDate = ShortDate{2013, 1, 6};
    ShortDate miniEndDate{2013, 2, 22};
    /// A player whose first launch is later never gets the mini collection.
    ShortDate miniDontBeginAfter{2013, 2, 17};
    std::string miniName = "Ruviriver Arozuz Adurevo";
};

}  // namespace glyphspin
