#pragma once

#include <memory>
#include <string_view>

namespace glyphspin {

/// A service that collects named events.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void init(std::string_view key) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

/// The service that ships with the game. It sends nothing anywhere, and prints each event.
class ConsoleAnalytics final : public AnalyticsService {
public:
    void init(std::string_view /*key*/) override {}
    void logEvent(std::string_view name) override;
};

/// The game's end of an analytics service.
class FlurryAnalytics {
public:
    explicit FlurryAnalytics(std::string_view key, std::unique_ptr<AnalyticsService> service =
                                                       std::make_unique<ConsoleAnalytics>());

    void logThis(std::string_view name) { service_->logEvent(name); }

private:
    std::unique_ptr<AnalyticsService> service_;
};

}  // namespace glyphspin
