/*
 * Takes the device's identity and screen into the start-up values, and decides whether the mini
 * collection is on offer.
 */
#include "state/constantsHolder.h"

#include <utility>

#include "platform/console.h"

namespace glyphspin {

// The choice of Boulder reads environment, so environment must stay declared ahead of it.
ConstantsHolder::ConstantsHolder(const Device& device, Settings settings)
    : Settings(std::move(settings)),
      model(device.model),
      platform(device.platformName),
      environment(device.environment),
      isIPhone5(device.tall()),
      iPhone5AddY((device.screen().height - contentHeight) / 2),
      Boulder(isSimulator() ? "Boulder-Regular" : "boulderregular") {
    if (isIPhone5) console("THINKS IT IS iPHONE 5");
    console("**** CONSTANTS FOR IPHONE AT 320 DIMENSION ****");
}

bool ConstantsHolder::decideMiniActive(ShortDate firstPlayDate, ShortDate today) {
    if (!miniStartDate) {
        console("*** Nil miniStartDate so set back in past");
        miniStartDate = ShortDate{2010, 1, 1};
        miniEndDate = {2010, 1, 2};
        miniDontBeginAfter = {2010, 1, 3};
        miniName = "Not a Mini Collection";
    }
    // With the default dates, a first launch on February 17, 2013 still qualifies, but one on the
    // 18th doesn't.
    return firstPlayDate <= miniDontBeginAfter && isDayBetweenTwoDates(today, *miniStartDate, miniEndDate);
}

}  // namespace glyphspin
