/*
 * Reads "settings.json" from the resources folder into a Settings, one field for each key, and
 * reports a faulty file on the console.
 */
#include "state/settings.h"

#include "platform/console.h"
#include "state/jsonReader.h"

namespace glyphspin {

Settings readSettings(const Folder& resources) {
    const JsonValue file = JsonValue::read(resources, "settings.json");
    // The sponsor's three texts are nested in an object of their own.
    const JsonValue sponsor = file["sponsorURL"];
    Settings settings{
        .dictionarybaseurl = file["dictionarybaseurl"].text(),
        .glyphspinurl = file["glyphspinurl"].text(),
        .facebookurl = file["facebookurl"].text(),
        .rategameURL = file["rategameURL"].text(),
        .rategameSiteName = file["rategameSiteName"].text(),
        .sponsorURL = {sponsor["url"].text(), sponsor["title"].text(), sponsor["body"].text()},
        .facebookAppID = file["facebookAppID"].text(),
        .facebookbaseurl = file["facebookbaseurl"].text(),
        .reachabilityhost = file["reachabilityhost"].text(),
        .flurryKey = file["flurryKey"].text(),
    };
    // A problem is only reported: the settings are returned either way, so callers must be ready
    // for empty texts.
    if (!file.valid()) console("PROBLEM settings.json is missing or incomplete");
    return settings;
}

}  // namespace glyphspin
