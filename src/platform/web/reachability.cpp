/*
 * Sends a HEAD request to the host and, each time its result is in, schedules the next one, so
 * that no two are ever under way together.
 */
#include "platform/web/reachability.h"

#include "platform/web/http.h"

namespace glyphspin {

ReachabilityProbe::ReachabilityProbe(Platform& platform, const std::string& host,
                                     std::function<void(bool)> onStatus)
    : Group(platform), address_("http://" + host + "/"), onStatus_(std::move(onStatus)) {
    probe();
}

void ReachabilityProbe::probe() {
    sendRequest(*this, {address_, HttpRequest::Method::Head}, [this](const HttpResponse& response) {
        after(interval, [this] { probe(); });
        // An empty `reachable_` equals neither true nor false, so the first result is told as
        // well.
        if (std::exchange(reachable_, response.answered()) != response.answered()) onStatus_(*reachable_);
    });
}

}  // namespace glyphspin
