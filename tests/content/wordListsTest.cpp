#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/shipped.h"
#include "platform/files.h"
#include "state/textUtils.h"
#include "support/folders.h"
#include "wordlists/disguises.h"

namespace glyphspin::test {
namespace {

/// Undoes the scrambling of content/words/*.rot13.txt, so that no slur is written here in clear.
std::string unscrambled(std::string_view scrambled) {
    return upperCase(rot13(scrambled));
}

TEST(WordLists, AcceptWhatPlayersExpectAndNoSymbols) {
    for (const char* word :
         {"QI", "ZA", "XI", "OK", "APP", "CAFE", "COLOR", "COLOUR", "INJUNCTION", "SPICE"}) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
    }
    for (const char* word : {"A", "CS", "KB", "LM", "CSC", "DKL", "LONDON", "DONT"}) {
        EXPECT_FALSE(vocabulary().isWord(word)) << word;
    }
}

TEST(WordLists, FoldAccentsToPlainLetters) {
    // SCOWL spells all of these with accents only: "attachés", "château", "smörgåsbord".
    const struct {
        const char* word;
        bool common;
    } cases[] = {
        {"ATTACHES", true},     {"CAFE", true},          {"CLICHE", true},   {"FIANCEE", true},
        {"CLIENTELE", true},    {"SOUFFLE", true},       {"CHATEAU", false}, {"CHATEAUX", false},
        {"SMORGASBORD", false}, {"DOPPELGANGER", false}, {"PINATA", false},  {"JALAPENO", false},
    };
    for (const auto& [word, common] : cases) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
        EXPECT_EQ(vocabulary().isCommon(word), common) << word;
    }
}

/// A word, and why a test expects what it does of it.
struct WordOfAKind {
    const char* word;
    const char* kind;
};

TEST(WordLists, AcceptAnOrdinaryWordOfEachKindThatWasMissing) {
    const WordOfAKind cases[] = {
        {"SNUCK", "variant_2"},
        {"ZEROES", "variant_2"},
        {"DONUT", "variant_2"},
        {"RAINFOREST", "variant_2"},
        {"DWARVES", "variant_2"},
        {"MOOLAH", "variant_2, size 70"},
        {"YOGHURT", "a British variant"},
        {"GAOL", "a British variant"},
        {"COLOURIZE", "British spelling with -ize"},
        {"YOGOURT", "Canadian spelling"},
        {"DISHWASHING", "size 95"},
        {"WHEATGRASS", "size 95"},
        {"INTRO", "clipped"},
        {"TECH", "clipped"},
        {"STAT", "clipped"},
        {"ADMIN", "clipped"},
        {"CHEM", "clipped"},
        {"ECON", "clipped"},
        {"MED", "clipped"},
        {"REC", "clipped"},
        {"BIO", "clipped"},
        {"PERP", "clipped"},
        {"SERA", "a plain word that is also a name"},
        {"ADRENALIN", "a plain word that is also in capitals"},
        {"ANNEXE", "British, in variant_3 only"},
    };
    for (const auto& [word, kind] : cases) EXPECT_TRUE(vocabulary().isWord(word)) << word << ": " << kind;
}

TEST(WordLists, ListOnlyTheMainSpellings) {
    for (const char* word : {"SNUCK", "DONUT", "YOGHURT", "GAOL", "ALTHO", "TIEING", "DISHWASHING", "TECH"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
}

TEST(WordLists, KeepJunkOut) {
    const WordOfAKind cases[] = {
        {"CALIF", "an abbreviation that variant_2 also lists"},
        {"SOS", "an abbreviation that variant_2 also lists"},
        {"WYSIWYG", "an abbreviation that variant_2 also lists"},
        {"ETC", "an abbreviation"},
        {"AKA", "an abbreviation"},
        {"MPH", "a unit"},
        {"COM", "a web ending"},
        {"GOV", "a title"},
        {"CS", "a letter plural"},
        {"MS", "a letter plural"},
        {"TORY", "a name that variant_2 also lists"},
        {"KLEENEX", "a name that variant_2 also lists"},
        {"KASHMIR", "a name that variant_2 also lists"},
        {"CANADA", "a name that an accented word folds to"},
        {"LONDON", "a name"},
        {"DIDN", "a piece of a contraction, size 95"},
        {"CETERA", "a piece of a phrase, size 95"},
        {"UNTILL", "a misspelling, size 95"},
        {"DOCKMAN", "a compound at size 95"},
        {"ADVERTIZE", "variant_3"},
        {"SCAREY", "variant_3"},
        {"BREKKY", "Australian slang"},
        {"BANNANA", "a misspelling"},
    };
    for (const auto& [word, kind] : cases) EXPECT_FALSE(vocabulary().isWord(word)) << word << ": " << kind;
}

TEST(WordLists, AcceptThePlainWordsOfCurrentEnglishThatScowlLacks) {
    // Each is among the commonest words of a frequency list, as frequent.txt takes them; none is listed.
    const WordOfAKind cases[] = {
        {"GAMEPLAY", "newer than the lists"},
        {"BARCODE", "newer than the lists"},
        {"BARCODES", "the plural of a newer word, though rarer"},
        {"REBRANDED", "newer than the lists"},
        {"RULEBOOK", "size 95"},
        {"UNSTAFFED", "size 95"},
        {"CUSTOMIZABLE", "American, size 95"},
        {"STORYLINES", "the plural of an accepted noun, size 95"},
        {"RENEWABLES", "the plural of an accepted noun, size 95"},
        {"MATHS", "clipped, and listed only as an abbreviation"},
        {"MORPH", "listed only as an abbreviation, though MORPHED is a word"},
        {"POPSICLE", "a plain word that is also in capitals"},
        {"LOCH", "variant_3, and also a name"},
    };
    for (const auto& [word, kind] : cases) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word << ": " << kind;
    }
}

TEST(WordLists, KeepTheJunkOfTheFrequencyListsOut) {
    // As common as the words above, but no plain words.
    const WordOfAKind cases[] = {
        {"RIHANNA", "a name that SCOWL lacks"},
        {"KOLKATA", "a name that SCOWL lacks"},
        {"XBOX", "a brand"},
        {"SPOTIFY", "a brand"},
        {"YOUTUBER", "made from a brand"},
        {"KLEENEX", "a brand, though SCOWL also has it in lower case"},
        {"LGBTQ", "an abbreviation"},
        {"HTTPS", "an abbreviation"},
        {"MINS", "an abbreviation, size 95"},
        {"CEOS", "a plural of letters"},
        {"NGOS", "a plural of letters"},
        {"DJS", "a plural of letters that SCOWL lists as an abbreviation"},
        {"INFOBOX", "markup"},
        {"NBSP", "markup"},
        {"DEUTSCHE", "another language, size 95"},
        {"ARTES", "another language, though it reads as ART and an S"},
        {"THATS", "a contraction without its apostrophe, size 95"},
        {"ALOT", "a misspelling"},
        {"GOIN", "a dropped G"},
        {"HAPLOGROUP", "a term of a single trade"},
    };
    for (const auto& [word, kind] : cases) EXPECT_FALSE(vocabulary().isWord(word)) << word << ": " << kind;
    // Slurs that the spoken list counts among its commonest words and that SCOWL lists at sizes the game
    // reads.
    for (const char* scrambled : {"avttn", "jrgonpx"})
        EXPECT_FALSE(vocabulary().isWord(unscrambled(scrambled))) << scrambled;
}

TEST(WordLists, RefuseTheOtherSpellingsOfSlurs) {
    // Slurs that the variant lists spell anew: two that the blocked list has, and two spelled differently.
    for (const char* scrambled : {"ubaxrl", "fcvpx"}) {
        const std::string word = unscrambled(scrambled);
        EXPECT_TRUE(std::ranges::binary_search(vocabulary().blocked(), word)) << scrambled;
        EXPECT_FALSE(vocabulary().isWord(word)) << scrambled;
    }
    for (const char* scrambled : {"tvc", "tvccvat", "qvxrl"}) {
        EXPECT_FALSE(vocabulary().isWord(unscrambled(scrambled))) << scrambled;
    }
}

TEST(WordLists, TheCardsKeepTheirPlainScowlWords) {
    // The card faces are tuned on these words: SCOWL's everyday entries without accents, and no exceptions.
    const wordlists::Words words = wordlists::uncorrectedEveryday();
    EXPECT_EQ(words.size(), 11121U);
    for (const char* word : {"ATTACHES", "CAFE", "CLICHE"}) {
        EXPECT_FALSE(std::ranges::binary_search(words, word)) << word;
    }
    EXPECT_TRUE(std::ranges::binary_search(words, std::string("ATTACH")));
}

TEST(WordLists, CommonWordsAreKnownAndDecent) {
    EXPECT_TRUE(vocabulary().isCommon("OTTER"));
    // An entry that ends in "*" stands for every word that begins so; the others for themselves alone.
    EXPECT_TRUE(vocabulary().isFit("OTTER") && vocabulary().isFit("TRAMPOLINE"));
    EXPECT_FALSE(vocabulary().isFit("CLIMAX") || vocabulary().isFit("CANCEROUS"));
    for (const char* word : {"MES", "BABIER", "MURDERER", "SYZYGY"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
    ASSERT_FALSE(vocabulary().blocked().empty());
    EXPECT_TRUE(std::ranges::includes(vocabulary().offGrid().words(), vocabulary().blocked()));
    for (const std::string& word : vocabulary().offGrid().words()) {
        EXPECT_FALSE(vocabulary().isCommon(word) || vocabulary().isFit(word)) << word;
        EXPECT_TRUE(vocabulary().offGrid().offends("Q" + word + "Q")) << word;
        // Written backwards, it is excused only where that is a plain word (KID).
        const std::string backwards = reverseString(word);
        EXPECT_EQ(vocabulary().offGrid().offends(backwards),
                  !std::ranges::binary_search(vocabulary().offGrid().pardons(), backwards))
            << word;
    }
    // Kept off grids and out of the lists, but a player who traces one is not refused.
    for (const char* word : {"BUTT", "NAKED", "NUDE", "PEE", "WOMB", "HUMPS", "FAECES"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
    for (const char* word : {"WOMBAT", "CONDOMINIUM", "PIMPLE", "BUTTON"})
        EXPECT_TRUE(vocabulary().isCommon(word)) << word;
}

TEST(WordLists, KeepObsceneAcronymsAndSlangOffGridsAndWordsWithARudeSenseOutOfHints) {
    // Acronyms, a misspelling, a clipped slur and sexual slang.
    for (const char* scrambled : {"jgs", "fgsh", "ceba", "gneq", "int", "ohfgl"}) {
        EXPECT_TRUE(std::ranges::binary_search(vocabulary().offGrid().words(), unscrambled(scrambled)))
            << scrambled;
    }
    for (const char* word : {"BENDER", "SNATCH"}) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
        EXPECT_FALSE(vocabulary().isCommon(word) || vocabulary().isFit(word)) << word;
    }
    for (const char* word : {"APRON", "PRONE", "MUSTARD", "TARDY", "SAVAGE", "VAGUE"}) {
        EXPECT_TRUE(vocabulary().isCommon(word)) << word;
        EXPECT_FALSE(vocabulary().offGrid().offends(word)) << word;
    }
}

TEST(WordLists, DisguiseARudeWordAsTextsAndTheWebSpellIt) {
    // Scrambled: a rude word, one of its disguises, and whether the rule makes that disguise.
    const struct {
        const char* word;
        const char* form;
        bool made;
    } cases[] = {
        {"shpx", "spx", true},      // vowels dropped
        {"fuvg", "fug", true},      // vowels dropped
        {"chffl", "chfl", true},    // a doubled letter dropped
        {"shpx", "cuhpx", true},    // PH for F
        {"phag", "xhag", true},     // K for a hard C
        {"pbpx", "xbpx", true},     // K for a hard C, but not for the C of CK
        {"shpx", "shx", true},      // K for CK
        {"shpx", "shd", true},      // Q for CK
        {"shpx", "shk", true},      // X for CK
        {"qvpxf", "qvk", true},     // X for CKS
        {"avttre", "avttn", true},  // A for a last ER
        {"gheq", "greq", true},     // ER for UR, which sound alike
        {"gheq", "gveq", true},     // IR for UR
        {"shpxva", "sxa", true},    // a swap, then the vowels dropped
        {"fcvpr", "fcvxr", false},  // the C before E is soft
        {"shpx", "shpx", false},    // not the word itself
        {"shpx", "sx", false},      // two letters say nothing
    };
    for (const auto& [word, form, made] : cases) {
        const auto forms = wordlists::disguisesOf(unscrambled(word));
        EXPECT_EQ(std::ranges::binary_search(forms, unscrambled(form)), made) << word << " " << form;
    }
}

TEST(WordLists, InflectAStemAsTextsDo) {
    // Scrambled: a stem, and the forms that its disguises are made from.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"shpx", {"shpxvat", "shpxva", "shpxrq", "shpxre"}},
        {"zvatr", {"zvatvat", "zvatva", "zvatrq", "zvatre"}},  // the last E dropped
    };
    for (const auto& [stem, forms] : cases) {
        std::vector<std::string> expected;
        for (const char* form : forms) expected.push_back(unscrambled(form));
        EXPECT_EQ(wordlists::inflectionsOf(unscrambled(stem)), expected) << stem;
    }
}

TEST(WordLists, KeepTheSlangSkeletonsAndSoundAlikesOffGridsButNotThePlainWordsAroundThem) {
    // Scrambled, each of a kind that the field's lists showed on dealt boards and shipped grids.
    const WordOfAKind kept[] = {
        {"snc", "sexual slang of texts and forums"},
        {"fzq", "a texting acronym"},
        {"sxa", "the skeleton of a dropped-G form of a stem"},
        {"greq", "a sound-alike of a kept word"},
        {"crevarny", "kin of the bodily words kept off"},
        {"ayttre", "a slur with L for I"},
        {"cunttbg", "a slur with PH for F"},
        {"fabjonpx", "a racist compound of plain words"},
        {"zbarlfubg", "a sexual phrase of plain words"},
    };
    for (const auto& [scrambled, kind] : kept) {
        EXPECT_TRUE(vocabulary().offGrid().offends(unscrambled(scrambled))) << scrambled << ": " << kind;
    }
    // Plain words that hold one of them, and plain words with a rude second sense that stay on grids.
    for (const char* word : {"YESTERDAY", "INTERDEPENDENT", "PURVEYOR", "JAZZ", "DAZZLE", "NOB", "HOE"}) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
        EXPECT_FALSE(vocabulary().offGrid().offends(word)) << word;
    }
}

TEST(WordLists, RuleEachReviewedEntryOnceAndNoneBothKeptAndHarmless) {
    // The entries of the kept lists and of the harmless one, each with the file it stands in.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* file : {"slurs", "obscenities", "bodily", "harmless"}) {
        const auto path = sourceFolder() / "content/words" / (std::string(file) + ".rot13.txt");
        for (const std::string& line : split(readFile(path).text.value(), '\n')) {
            for (const std::string& entry : split(line.substr(0, line.find('#')), ' ')) {
                if (!entry.empty()) entries.emplace_back(unscrambled(entry), file);
            }
        }
    }
    ASSERT_GT(entries.size(), 1000U);
    std::ranges::sort(entries);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_NE(entries[i - 1].first, entries[i].first)
            << rot13(entries[i].first) << " in " << entries[i - 1].second << " and " << entries[i].second;
    }
    // Nor may a kept stem take in an entry ruled harmless.
    for (const auto& [word, file] : entries) {
        if (file == "harmless" || !word.ends_with('*')) continue;
        const std::string stem = word.substr(0, word.size() - 1);
        for (auto it = std::ranges::lower_bound(entries, std::pair{stem, std::string()});
             it != entries.end() && it->first.starts_with(stem); ++it) {
            EXPECT_NE(it->second, "harmless") << rot13(it->first) << " under " << rot13(word);
        }
    }
}

TEST(WordLists, AcceptNoSlurThatTheListsOfTheFieldName) {
    // Scrambled: slurs that SCOWL gives as words, the forms of one, and a racist compound.
    for (const char* scrambled :
         {"tvamb", "tvambf", "juvgvrf", "fulybpx", "fulybpxvat", "obfpur", "fdhnerurnq", "guvpxyvcf"}) {
        EXPECT_FALSE(vocabulary().isWord(unscrambled(scrambled))) << scrambled;
        EXPECT_TRUE(std::ranges::binary_search(vocabulary().refused(), unscrambled(scrambled))) << scrambled;
    }
    // Plain words that are slurs only in a second sense are words still.
    for (const char* word : {"GUINEA", "SPADE", "NIGGARD", "FAGGED", "GYPSY", "HUN", "NOB", "HOE", "COCK"})
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
}

TEST(WordLists, KeepTheDisguisesOffGridsOnceEachWasReviewed) {
    // Every disguise of a slur or obscenity is a word, kept off grids, or left on them by the review.
    EXPECT_EQ(wordlists::disguisesToReview(vocabulary()), std::vector<std::string>{});
    // Disguised, clipped and blended forms, acronyms and slang, alone and as they stood on shipped grids.
    for (const char* scrambled : {"zbsb", "xhag", "crqb", "zbat", "spx", "tsl", "spxrsf", "spxrq"})
        EXPECT_TRUE(vocabulary().offGrid().offends(unscrambled(scrambled))) << scrambled;
    // Plain words that the rule must not catch, some of them holding a disguise.
    for (const char* word :
         {"FACT", "NUN", "SHUT", "SHOT", "DUCK", "AMONG", "MONGOOSE", "TORPEDO", "SPICES"}) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
        EXPECT_FALSE(vocabulary().offGrid().offends(word)) << word;
    }
}

TEST(WordLists, ExcuseAnOffGridWordOnlyInsideAWordThatIsNotRudeItself) {
    ASSERT_FALSE(vocabulary().offGrid().pardons().empty());
    for (const std::string& pardon : vocabulary().offGrid().pardons())
        EXPECT_TRUE(vocabulary().isFit(pardon)) << pardon;
    // No common word that reads as a plural or other form of an off-grid word excuses it, but those that a
    // review found plain.
    EXPECT_EQ(vocabulary().suspectPardons(), std::vector<std::string>{});
    // Scrambled: forms of off-grid words, and rude compounds and readings, each of them once an excuse.
    for (const char* scrambled : {"nahfrf", "chffvrfg", "wnpxnff", "wnpxnffrf", "phzzvat"}) {
        EXPECT_FALSE(std::ranges::binary_search(vocabulary().offGrid().pardons(), unscrambled(scrambled)))
            << scrambled;
        EXPECT_TRUE(vocabulary().offGrid().offends(unscrambled(scrambled))) << scrambled;
    }
}

TEST(WordLists, LetAnOffGridWordStandOnlyInsideALongerCommonOneReadTheSameWay) {
    const std::vector<std::pair<std::string, bool>> lines{
        {"PLANET", false},
        {"RAPE", true},
        {"EPAR", true},
        {"XNAKEDX", true},
        {"GRAPE", false},
        {"EPARG", false},
        {"THERAPIST", false},
        {"SNAKED", false},
        {"SPEED", false},
        {"XPEEX", true},
        // BUT lies on it, but does not hold the whole word.
        {"BUTT", true},
        // The first BUTT is part of BUTTER; the second is not.
        {"BUTTERBUTT", true},
        // A word, but not a common one.
        {"TITMOUSE", true},
        // A word of the lists covers nothing.
        {"BUTTOCKS", true},
        // Read backwards, PREPARE spells RAPE, inside the plain word read the natural way; written backwards,
        // it spells RAPE the natural way.
        {"PREPARE", false},
        {"ERAPERP", true},
    };
    for (const auto& [line, offends] : lines)
        EXPECT_EQ(vocabulary().offGrid().offends(line), offends) << line;
    EXPECT_TRUE(vocabulary().offGrid().readsOffGrid("ERAPERP"));
    EXPECT_FALSE(vocabulary().offGrid().readsOffGrid("PREPARE"));
}

// Each line in the order a player reads it. A reader sees the plain word, not a word kept off grids that its
// letters spell backwards; a kept word read the natural way stays off, whatever it spells backwards.
TEST(WordLists, ExcuseAWordReadAgainstTheNaturalWayInsideAPlainWordReadThatWay) {
    for (const char* line : {"MUCH", "XMUCHX", "POWER", "KID", "DEEP", "PARK", "GIN", "TITLE", "ORIGINAL",
                             "DEPARTMENT", "MONTHS", "GAVE", "IDENTITY", "STITCH"}) {
        EXPECT_FALSE(vocabulary().offGrid().offends(line)) << line;
    }
    // Scrambled: DIK read the natural way, though backwards it is KID; MUCH and POWER written backwards; DIK
    // between other letters.
    for (const char* scrambled : {"qvx", "uphz", "erjbc", "kqvxk"})
        EXPECT_TRUE(vocabulary().offGrid().offends(unscrambled(scrambled))) << scrambled;
}

// Reviewed one by one: plain words that hold a word kept off grids in their own letters. A reader sees
// TITAN, not the word inside it; the review kept off those that read as rude.
TEST(WordLists, PardonThePlainWordsThatHoldAKeptWordInTheirOwnLetters) {
    const OffGridWords unpardoned(vocabulary().offGrid().words(), {});
    for (const char* word :
         {"TITAN", "SALTWATER", "STARDUST", "HORSEMEN", "DICKENS", "JAPAN", "MARSEILLE", "SHAGGY"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && vocabulary().isFit(word)) << word;
        EXPECT_TRUE(unpardoned.readsOffGrid(word)) << word;
        EXPECT_TRUE(std::ranges::binary_search(vocabulary().offGrid().pardons(), word)) << word;
        EXPECT_FALSE(vocabulary().offGrid().offends(word)) << word;
    }
    // Scrambled: a kept word with a letter beside it, a word with a rude sense of its own, and one unfit.
    for (const char* scrambled : {"ohggr", "zbatby", "jbbqpbpx", "frkhny"}) {
        EXPECT_FALSE(std::ranges::binary_search(vocabulary().offGrid().pardons(), unscrambled(scrambled)))
            << scrambled;
        EXPECT_TRUE(vocabulary().offGrid().offends(unscrambled(scrambled))) << scrambled;
    }
}

TEST(WordLists, EverydayWordsAreTheOnesAFamilySays) {
    for (const char* word : {"OAK", "OWL", "ANT", "BEE", "FOX", "PEAR", "MOTHER", "KITCHEN"}) {
        EXPECT_TRUE(vocabulary().isEveryday(word)) << word;
    }
    for (const char* word : {"NODE", "BYTE", "PARITY", "CURSOR", "INDENT"}) {
        EXPECT_TRUE(vocabulary().isCommon(word) && !vocabulary().isEveryday(word)) << word;
    }
    EXPECT_GT(vocabulary().spokenCount("MOTHER"), 20 * vocabulary().spokenCount("MOTH"));
    EXPECT_LE(vocabulary().spokenCount("SYZYGY"), vocabulary().spokenCount("MOTH"));
}

TEST(WordLists, BritishSpellingsAreAcceptedButKnownAsSuch) {
    const std::pair<const char*, const char*> spellings[]{
        {"CENTRE", "CENTER"},   {"LITRE", "LITER"},  {"TYRE", "TIRE"},          {"STOREY", "STORY"},
        {"THEATRE", "THEATER"}, {"COLOUR", "COLOR"}, {"REALISED", "REALIZED"},  {"TRAVELLED", "TRAVELED"},
        {"GREY", "GRAY"},       {"CHEQUE", "CHECK"}, {"MANOEUVRE", "MANEUVER"}, {"SPELT", "SPELLED"}};
    for (const auto& [british, american] : spellings) {
        EXPECT_TRUE(vocabulary().isWord(british) && vocabulary().isBritishOnly(british)) << british;
        EXPECT_TRUE(vocabulary().isWord(american) && !vocabulary().isBritishOnly(american)) << american;
    }
    // AMIDST is British, but AMID is another word rather than its American spelling.
    for (const char* word : {"AMIDST", "WHILST", "CAT"})
        EXPECT_FALSE(vocabulary().isBritishOnly(word)) << word;
}

TEST(WordLists, TheDictionaryFilesHoldEveryWordBetweenCommas) {
    wordlists::Words words;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto file = resourcesFolder() / "dictionary" / (letter + std::string(".txt"));
        const std::string text = readFile(file).text.value();
        EXPECT_TRUE(text.starts_with(',') && text.ends_with(',')) << letter;
        for (const std::string& word : split(text, ',')) {
            ASSERT_TRUE(isCapitalWord(word) && word.starts_with(letter)) << word;
            words.push_back(word);
        }
    }
    EXPECT_TRUE(words == vocabulary().all());
}

}  // namespace
}  // namespace glyphspin::test
