#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

/// Each list that rudewords reads, by its package and file, in the form the pinned version has, holding one
/// plain word (no rude one need be written here to try the readers).
const std::vector<std::pair<std::string, std::string>> packageFiles{
    {"cuss/index.js", "export const cuss = {\n  otter: 1,\n}\n"},
    {"naughty-words/en.json", R"(["otter"])"},
    {"badwords-list/lib/array.js", R"(module.exports = ["otter"];)"},
    {"profane-words/words.json", R"(["otter"])"},
    {"@2toad/profanity/dist/data/profane-words.js",
     "exports.profaneWords = new Map([\n    [\n        \"en\",\n        [\n            \"otter\",\n        "
     "],\n    ],\n]);"},
    {"obscenity/dist/preset/english.js",
     ".addPhrase((phrase) => phrase.setMetadata({ originalWord: 'otter' }).addPattern((0, "
     "Pattern_1.pattern) `|ot[t]er|`))"},
    {"glin-profanity/dist/index.js",
     "var english_default = {\n  words: [\n    \"otter\",\n    \"\\u{1F9A6}\"\n  ]\n};"},
    {"swearjar/lib/config/en_US.json", R"({"otter": ["animal"]})"},
    {"censor-sensor/locales/en.json", R"({"otter": 1})"},
};

/// Runs rudewords on a folder of the lists, one of them (if any) in a form it does not know, and gives its
/// exit code and what it said on stderr.
std::pair<int, std::string> runOnLists(std::string_view changed) {
    const TempFolder temp;
    const Folder folder(temp.path());
    for (const auto& [file, text] : packageFiles) {
        std::filesystem::create_directories((temp.path() / file).parent_path());
        EXPECT_TRUE(folder.replace(file, file == changed ? "[]" : text)) << file;
    }
    const std::string command = fmt::format("'{}' '{}' >'{}/out' 2>'{}/errors'", GLYPHSPIN_RUDEWORDS,
                                            temp.path().string(), temp.path().string(), temp.path().string());
    const int status = std::system(command.c_str());
    return {status, folder.read("errors").text.value_or("")};
}

TEST(RudeWords, ReadsEveryListAndFailsNamingOneThatYieldsNoEntry) {
    const auto [status, errors] = runOnLists("");
    EXPECT_EQ(status, 0) << errors;
    // A package that changes the form of its list must not pass as one that has nothing left to review.
    for (const auto& [file, text] : packageFiles) {
        const auto [changedStatus, complaint] = runOnLists(file);
        EXPECT_NE(changedStatus, 0) << file;
        const std::string package =
            file.substr(0, file.find('/', file.starts_with('@') ? file.find('/') + 1 : 0));
        EXPECT_NE(complaint.find(package + " yields no entry"), std::string::npos)
            << file << ": " << complaint;
    }
}

}  // namespace
}  // namespace glyphspin::test
