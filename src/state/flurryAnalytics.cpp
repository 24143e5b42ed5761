/*
 * Hands named events to an analytics service, by default one that prints them.
 */
#include "state/flurryAnalytics.h"

#include <fmt/core.h>

#include "platform/console.h"

namespace glyphspin {

void ConsoleAnalytics::logEvent(std::string_view name) {
    console(fmt::format("Analytics event: {}", name));
}

FlurryAnalytics::FlurryAnalytics(std::string_view key, std::unique_ptr<AnalyticsService> service)
    : service_(std::move(service)) {
    // The service must not be null, as it is used at once.
    service_->init(key);
}

}  // namespace glyphspin
