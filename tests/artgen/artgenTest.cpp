/*
 * Draws small pictures into a temporary folder and checks the files that come out, then checks how
 * text is fitted into boxes on a bare canvas. In the picture tests a catalogue is filled first,
 * then written through the fixture, and the files are read back as bytes. The fixture makes a
 * fresh catalogue and folder for each test, so no test sees another's pictures.
 */
#include <gmock/gmock.h>

#include "artgen/kit.h"
#include "artgen/output.h"
#include "platform/files.h"
#include "support/folders.h"

// The font libraries keep their caches until exit, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\n";
}

namespace glyphspin::test {
namespace {

namespace fs = std::filesystem;
using artgen::Canvas;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

void paintBlue(Canvas& canvas) {
    canvas.fill(canvas.bounds(), artgen::palette::blue);
}

class ArtgenTest : public testing::Test {
protected:
    void write() { artgen::writePictures(catalogue.pictures(), fonts, out.path()); }
    // A file that cannot be read gives an empty string, so the check on its contents fails rather
    // than the read.
    std::string contentsOf(std::string_view name) const {
        return readFile(out.path() / name).text.value_or("");
    }

    artgen::FontFolder fonts{resourcesFolder() / "fonts"};
    artgen::Catalogue catalogue;
    TempFolder out;
};

TEST_F(ArtgenTest, WritesEachPictureAtBothResolutionsInTheFormatOfItsName) {
    catalogue.add("gfx/a@2x.png", {30, 20}, paintBlue);
    catalogue.add("gfx/b.jpg", {30, 20}, paintBlue);
    write();

    // A PNG header holds the width in bytes 16 to 19 and the height in bytes 20 to 23, highest
    // byte first. The last byte of each is enough while sizes stay below 128, as 60 and 40 do.
    const auto pngSize = [&](std::string_view name) {
        const std::string png = contentsOf(name);
        return Size{static_cast<float>(png.at(19)), static_cast<float>(png.at(23))};
    };
    EXPECT_EQ(pngSize("gfx/a@2x.png"), (Size{30, 20}));
    EXPECT_EQ(pngSize("gfx/a@2x_2x.png"), (Size{60, 40}));
    // A JPEG file begins with these two bytes.
    EXPECT_THAT(contentsOf("gfx/b.jpg"), StartsWith("\xFF\xD8"));
    EXPECT_THAT(contentsOf("gfx/b_2x.jpg"), StartsWith("\xFF\xD8"));
}

TEST_F(ArtgenTest, ASecondRunTouchesOnlyWhatIsOutOfDate) {
    catalogue.add("gfx/a.png", {8, 8}, paintBlue);
    write();
    const std::string drawn = contentsOf("gfx/a_2x.png");
    // Moved back by an hour, the time would show a rewrite even if the new bytes were the same.
    const auto longAgo = fs::last_write_time(out.path() / "gfx/a.png") - std::chrono::hours(1);
    fs::last_write_time(out.path() / "gfx/a.png", longAgo);
    for (const char* name : {"gfx/a_2x.png", "gfx/renamed.png", "settings.json"}) {
        ASSERT_TRUE(replaceFile(out.path() / name, "old"));
    }

    write();
    // The clean-up must take the picture that the catalogue does not name, and leave the file that
    // is no picture.
    artgen::removeOtherPictures(catalogue.pictures(), out.path());

    EXPECT_TRUE(fs::last_write_time(out.path() / "gfx/a.png") == longAgo);
    EXPECT_EQ(contentsOf("gfx/a_2x.png"), drawn);
    EXPECT_FALSE(fs::exists(out.path() / "gfx/renamed.png"));
    EXPECT_EQ(contentsOf("settings.json"), "old");
}

TEST_F(ArtgenTest, ANameCannotBeTakenTwice) {
    catalogue.add("gfx/btn/ok_down.png", {8, 8}, paintBlue);
    // The catalogue holds no plain `gfx/btn/ok`, so the clash comes from a name that the button
    // builds on that stem.
    EXPECT_THROW(artgen::addButton(catalogue, "gfx/btn/ok", {0, 0, 60, 40}, {.label = "OK"}),
                 std::runtime_error);
}

TEST_F(ArtgenTest, EveryPictureThatCannotBeDrawnWholeIsNamed) {
    catalogue.add("tight.png", {40, 20},
                  [](Canvas& canvas) { canvas.text("Far too long for it", canvas.bounds()); });
    catalogue.add("foreign.png", {40, 20}, [](Canvas& canvas) { canvas.text("字", canvas.bounds()); });
    catalogue.add("clear.jpg", {40, 20}, [](Canvas&) {});
    // One exception has to name all three, so writing must go on past the first failure.
    EXPECT_THAT([&] { write(); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("tight.png"), HasSubstr("foreign.png"), HasSubstr("clear.jpg"))));
}

TEST_F(ArtgenTest, TextShrinksOrWrapsToFillItsBoxAndLosesNoLetter) {
    constexpr std::string_view sentence = "Trace a word through touching squares and press Enter";
    artgen::Typesetter typesetter(fonts);
    Canvas canvas({400, 100}, 1, typesetter);

    // The box has 85% of the sentence's natural width, so the text has to shrink to fit.
    const Box line{10, 10, canvas.textWidth(sentence) * 0.85F, 20};
    const Box lineInk = canvas.text(sentence, line);
    // The union equals the box only if no ink lies outside it.
    EXPECT_EQ(line.united(lineInk), line);
    EXPECT_GT(lineInk.width, line.width * 0.97F);

    const Box column{10, 30, 140, 66};
    const Box columnInk = canvas.paragraph(sentence, column);
    EXPECT_EQ(column.united(columnInk), column);
    EXPECT_GT(columnInk.height, 2 * lineInk.height);
}

}  // namespace
}  // namespace glyphspin::test
