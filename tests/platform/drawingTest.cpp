/*
 * Checks what reaches the screen, by putting controls on the stage and reading single pixels from
 * a screenshot. Most tests use a Studio, which draws small pictures of known colours from a folder
 * of its own, so that a colour at a point tells which picture, half or layer was drawn there. The
 * later tests look at what drawing costs and survives: textures and fonts that are let go, files
 * that cannot be loaded, and text that is not valid.
 */
#include <gmock/gmock.h>

#include "platform/label.h"
#include "platform/picture.h"
#include "platform/sdl/headless.h"
#include "platform/shapes.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

// Allows for small losses from scaling and JPEG: a channel of 249 still passes for 255, and 248
// does not.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 6 && std::abs(arg.g - color.g) <= 6 && std::abs(arg.b - color.b) <= 6;
}

/// A platform whose resources hold only the pictures that a test puts there.
struct Studio : TempFolder {
    // The folder is the base class, so it exists before the harness is given its path.
    explicit Studio(Size size) : harness({.size = size, .resources = path()}) {}

    /// A picture whose left and right halves have one colour each.
    void putPicture(const std::string& name, int side, Color left, Color right) {
        Bitmap bitmap(side, side, left);
        for (int y = 0; y < side; ++y) {
            for (int x = side / 2; x < side; ++x) bitmap.set(x, y, right);
        }
        // A failed ASSERT leaves only this helper, so the test itself would go on, though marked
        // as failed.
        ASSERT_TRUE(replaceFile(path() / name, harness.platform.graphics().encodePng(bitmap)));
    }

    Harness harness;
    // Refers into the harness and so has to be declared after it.
    Group& stage = harness.platform.stage();
};

TEST(Drawing, TakesDoubledPicturesFromScaleTwoAndCentresTheContent) {
    struct Case {
        Size display;
        int x, y;
        Color expected;
    };
    // Red means that the plain picture was used, green the doubled one. The content is 320 wide,
    // so a display of 1000 by 480 leaves (1000 - 320) / 2 = 340 free on either side: 335 is still
    // black and 345 is in the picture.
    for (const Case& c :
         {Case{smallScreen, 5, 5, red}, Case{normalScreen, 5, 5, green}, Case{tallScreen, 5, 80, black},
          Case{tallScreen, 5, 95, green}, Case{{1000, 480}, 335, 5, black}, Case{{1000, 480}, 345, 5, red}}) {
        Studio studio(c.display);
        studio.putPicture("tile.png", 20, red, red);
        studio.putPicture("tile_2x.png", 40, green, green);
        auto& picture = studio.stage.add<Picture>("tile.png");
        picture.placeTopLeft({0, 0});
        // The doubled picture has 40 pixels a side but takes the same 20 units on the stage.
        EXPECT_EQ(picture.size(), (Size{20, 20}));
        EXPECT_EQ(studio.harness.screenshot().at(c.x, c.y), c.expected) << c.display.width << " at " << c.x;
    }
}

TEST(Drawing, ScalesAndTurnsPictures) {
    Studio studio(smallScreen);
    studio.putPicture("halves.png", 8, red, blue);
    // The box has its centre at (140, 140), and the picture turns about it. The red half lies on
    // the left at first, on top after 90 degrees and on the right after 180, where the left has
    // become blue.
    auto& picture = studio.stage.add<Picture>("halves.png", Box{100, 100, 80, 80});
    EXPECT_EQ(studio.harness.screenshot().at(110, 140), red);
    picture.setRotation(90);
    EXPECT_EQ(studio.harness.screenshot().at(140, 110), red);
    picture.setRotation(180);
    EXPECT_EQ(studio.harness.screenshot().at(110, 140), blue);
}

TEST(Drawing, TurnsAPictureThatReachesFarBeyondTheScreen) {
    for (const float degrees : {3.0F, 10.0F, 45.0F, 100.0F, 180.0F, 270.0F}) {
        Studio studio({768, 1024});
        studio.putPicture("wide.png", 320, red, blue);
        // The centre of this box is (160, 240), the middle of the content, and the box is far
        // larger than the content on all sides.
        auto& picture = studio.stage.add<Picture>("wide.png", Box{-200, -240, 720, 960});
        picture.setRotation(degrees);
        const Bitmap shot = studio.harness.screenshot();
        // Which half lies here depends on the angle, so either colour will do. The background
        // would mean that the picture was not drawn.
        EXPECT_THAT(shot.at(300, 512), testing::AnyOf(LooksLike(red), LooksLike(blue))) << degrees;
    }
}

TEST(Drawing, TurnsAPictureOfTheWholeScreen) {
    Studio studio({768, 1024});
    Bitmap screen(640, 960, red);
    for (int y = 0; y < 960; ++y) {
        for (int x = 320; x < 640; ++x) screen.set(x, y, blue);
    }
    ASSERT_TRUE(
        replaceFile(studio.path() / "screen.png", studio.harness.platform.graphics().encodePng(screen)));
    auto& picture = studio.stage.add<Picture>("screen.png", Box{0, 0, 320, 480});
    // Seen upright first, so that the turned frames are drawn from the picture as it is.
    struct Case {
        float degrees;
        int x, y;
        Color expected;
    };
    // The screen's centre is (384, 512). At 90 degrees the left half is on top, so the point above
    // the centre is red, and at 270 degrees it is blue. At 180 degrees the halves have changed
    // sides.
    for (const Case& c : {Case{0, 200, 512, red}, Case{180, 200, 512, blue}, Case{90, 384, 300, red},
                          Case{270, 384, 300, blue}, Case{180, 600, 512, red}}) {
        picture.setRotation(c.degrees);
        EXPECT_THAT(studio.harness.screenshot().at(c.x, c.y), LooksLike(c.expected)) << c.degrees;
    }
}

TEST(Drawing, AMaskShowsOnlyWhatLiesUnderItsWhite) {
    Studio studio(smallScreen);
    studio.putPicture("mask.png", 40, white, black);
    studio.stage.add<Rect>(Box{0, 0, 320, 480}, blue);
    auto& window = studio.stage.add<Group>();
    window.add<Rect>(Box{0, 0, 320, 480}, red);
    // The mask covers 100 to 140 each way, white up to 120 and black beyond. So the red shows at
    // 110, while at 130, and at 90 outside the mask, the blue behind the group remains.
    window.setMask("mask.png", {100, 100, 40, 40});

    const Bitmap shot = studio.harness.screenshot();
    EXPECT_EQ(shot.at(110, 120), red);
    EXPECT_EQ(shot.at(130, 120), blue);
    EXPECT_EQ(shot.at(90, 120), blue);
}

TEST(Drawing, CapturesAGroupAsAJpeg) {
    Harness harness;
    Group group(harness.platform);
    group.add<Rect>(Box{-20, 10, 40, 30}, red);
    group.add<Circle>(Point{35, 25}, 15.0F, blue);
    ASSERT_TRUE(harness.platform.captureJpeg(group, "capture.jpg"));

    const std::string bytes = harness.platform.documents.read("capture.jpg").text.value();
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    const Bitmap picture = harness.platform.graphics().decode(bytes);
    // The rectangle spans -20 to 20 and the circle 20 to 50, both from 10 to 40 in height. That
    // makes 70 by 30 units, captured at twice the size. Pixel (30, 30) is thus the point (-5, 25)
    // in the rectangle, and (110, 30) is the circle's centre.
    ASSERT_EQ(picture.width, 140);
    ASSERT_EQ(picture.height, 60);
    EXPECT_THAT(picture.at(30, 30), LooksLike(red));
    EXPECT_THAT(picture.at(110, 30), LooksLike(blue));
    EXPECT_GT(picture.at(138, 1).r, 230) << "outside the circle is white";
}

TEST(Drawing, RedrawsOnlyAfterAChangeAndFreesWhatNothingShows) {
    Studio studio(smallScreen);
    Platform& platform = studio.harness.platform;
    studio.putPicture("tile.png", 16, red, red);
    auto& picture = studio.stage.add<Picture>("tile.png", Box{0, 0, 16, 16});
    studio.harness.screenshot();
    // The picture's 16 by 16 pixels take four bytes each, which makes 1024.
    EXPECT_EQ(platform.graphics().textureBytes(), 16U * 16 * 4);

    // Setting the position that it already has must not count as a change.
    picture.setPosition(picture.position());
    studio.harness.wait(500);
    EXPECT_FALSE(platform.needsRedraw());

    picture.remove();
    // The texture is looked at only after a frame has run without the picture.
    studio.harness.runFrame();
    EXPECT_TRUE(platform.needsRedraw());
    EXPECT_EQ(platform.graphics().textureBytes(), 0U);
}

TEST(Drawing, GoesOnWithoutWhatCannotBeLoaded) {
    Studio studio(smallScreen);
    studio.putPicture("whole.png", 64, red, blue);
    // The first 40 bytes of a PNG hold its signature and header, but no complete picture data.
    ASSERT_TRUE(
        replaceFile(studio.path() / "cut.png", readFile(studio.path() / "whole.png").text->substr(0, 40)));
    // The missing picture is asked for twice and must still be reported once.
    for (const char* name : {"missing.png", "missing.png", "cut.png"})
        studio.stage.add<Picture>(name, Box{0, 0, 9, 9});
    studio.stage.add<Label>("text", TextStyle{});
    EXPECT_FALSE(studio.harness.platform.assets.sound("missing.wav"));
    studio.harness.screenshot();
    // The cut picture comes last, behind the sound, although it was added earlier: its damage
    // comes to light only when it is drawn.
    EXPECT_THAT(studio.harness.look().problems,
                ElementsAre("missing.png", fontFile(systemFont), "missing.wav", "cut.png"));
}

/// The windowless machine, counting the fonts that are open at one time.
class FontCountingBackend : public HeadlessBackend, Graphics {
public:
    FontCountingBackend() : HeadlessBackend(normalScreen, {2025, 3, 14}) {}

    int open() const { return *open_; }
    int opened() const { return opened_; }
    /// Fails to open the font at this size.
    void refuse(int pixelSize) { refused_ = pixelSize; }

    // Hands itself out as the graphics, so that each request for a typeface passes through the
    // counting below. The rest goes on to the real graphics.
    Graphics& graphics() override { return *this; }

private:
    // The qualified call goes round the override above, which would return this object and make
    // every forwarded call recurse without end.
    Graphics& real() { return HeadlessBackend::graphics(); }
    Bitmap decode(std::string_view bytes) override { return real().decode(bytes); }
    std::string encodeJpeg(const Bitmap& bitmap) override { return real().encodeJpeg(bitmap); }
    std::string encodePng(const Bitmap& bitmap) override { return real().encodePng(bitmap); }
    Bitmap render(const DrawList& list, Box area, float scale, Color background) override {
        return real().render(list, area, scale, background);
    }
    std::size_t textureBytes() const override { return 0; }

    std::shared_ptr<Typeface> openTypeface(const std::filesystem::path& file, int pixelSize) override {
        // Counts attempts, refused ones included, so that a test can tell whether a lost size is
        // tried again.
        ++opened_;
        if (pixelSize == refused_) return nullptr;
        const std::shared_ptr<Typeface> face = real().openTypeface(file, pixelSize);
        ++*open_;
        // Owned by the real one, and counted out when the last holder lets go.
        return {face.get(), [face, open = open_](Typeface*) { --*open; }};
    }

    // Shared with the deleter of each typeface, so the count stays valid however long a typeface
    // is held.
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
    int opened_ = 0;
    int refused_ = 0;
};

TEST(Drawing, KeepsOnlyTheFontSizesInUseOpen) {
    const TempFolder documents;
    FontCountingBackend backend;
    Platform platform(backend, {documents.path(), resourcesFolder()});
    const TextStyle style{.size = 40};
    auto& shown = platform.stage().add<Label>("Shown", style);

    // Each label passes through every size on its way down to its width.
    for (int i = 0; i < 20; ++i) {
        auto& shrinking = platform.stage().add<Label>("A text far too long for its room " + std::to_string(i),
                                                      TextStyle{.size = 40.0F - static_cast<float>(i)});
        // At 20 wide the text cannot fit at its first size, so the label has to try smaller ones.
        shrinking.setMaxWidth(20);
        shrinking.remove();
        // A frame of no length, run after each removal so that fonts out of use can be let go.
        platform.runFrame(0);
    }
    // Without many openings, the limit on the next line would prove nothing.
    EXPECT_GT(backend.opened(), 60);
    EXPECT_LE(backend.open(), 20);

    // What a label shows stays open, and is never opened twice.
    const int opened = backend.opened();
    platform.stage().add<Label>("Shown again", style);
    EXPECT_EQ(backend.opened(), opened);
    EXPECT_EQ(platform.assets.measure("Shown", style), shown.stageBounds().size());
}

TEST(Drawing, AFontSizeThatCannotBeOpenedCostsOnlyThatSize) {
    const TempFolder documents;
    FontCountingBackend backend;
    Platform platform(backend, {documents.path(), resourcesFolder()});
    const TextStyle lost{.size = 20};
    // Fonts are opened by pixel size, which is the style's size times crispScale.
    backend.refuse(static_cast<int>(lost.size * crispScale));

    EXPECT_EQ(platform.assets.measure("Lost", lost), Size{});
    // The same font file at the next size still works, so the failure belongs to the size and not
    // to the file.
    EXPECT_GT(platform.assets.measure("Kept", TextStyle{.size = 21}).width, 0);
    EXPECT_THAT(platform.assets.problems(), ElementsAre(fontFile(lost.font)));
    // Nor is the lost size tried again at every measure.
    const int opened = backend.opened();
    EXPECT_EQ(platform.assets.measure("Lost", lost), Size{});
    EXPECT_EQ(backend.opened(), opened);
}

TEST(Drawing, LabelsAlignShrinkAndSurviveBadText) {
    Harness harness;
    Group& stage = harness.platform.stage();
    auto& label =
        stage.add<Label>("A rather long line", TextStyle{.size = 20, .align = Align::Right}, Point{300, 50});
    // With right alignment the given point is the right edge, and the text grows to the left of
    // it.
    EXPECT_FLOAT_EQ(label.stageBounds().right(), 300);
    label.setMaxWidth(100);
    // The lower bound catches a label that shrinks much further than its room demands.
    EXPECT_THAT(label.stageBounds().width, testing::AllOf(testing::Gt(90), testing::Le(100)));

    // The text is in two pieces because b is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    label.setText(
        "a\xFF"
        "b");
    const Bitmap invalid = harness.screenshot();
    label.setText("a\uFFFDb");
    EXPECT_TRUE(harness.screenshot().pixels == invalid.pixels);
}

}  // namespace
}  // namespace glyphspin::test
