/*
 * Draws small scenes into memory and checks single pixels, or the box around all that was drawn.
 * The fixture makes its own test picture: it draws two rectangles, saves them as a PNG with a
 * sheet description beside it, and clears the stage for the test. After that, `at` and `ink` draw
 * the stage anew on every call, so a test can change an object and look again. Objects are placed
 * by their centre on a black screen of 200 by 200.
 */
#include "engine/files.hpp"
#include "engine/stage.hpp"
#include "host/draw/offscreen.hpp"
#include "host/draw/typesetter.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Every channel may be off by 0.03, which leaves room for rounding to 8 bits and for smoothing.
// The listener prints the colour found when a check fails.
MATCHER_P3(Looks, r, g, b, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) < 0.03;
}

// "flag.png" is 40 by 20 units: red on the left, blue on the right. As a sheet, each half is a frame, trimmed
// out of the lower right quarter of its cell.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Offscreen flag({80, 40}, typesetter);
        root.addRect({20, 20}, {40, 40}, kRed);
        root.addRect({60, 20}, {40, 40}, kBlue);
        flag.draw({&stage});
        flag.savePng(folder.path() / "flag.png");
        folder.write("flag.json", R"({"frames": [
            {"name": "a/0", "x": 0, "y": 0, "w": 40, "h": 40, "left": 40, "top": 40, "cellW": 80, "cellH": 80},
            {"name": "a/1", "x": 40, "y": 0, "w": 40, "h": 40, "left": 40, "top": 40, "cellW": 80, "cellH": 80}]})");
        // The rectangles were only needed for the picture and would show in every test.
        stage.clear();
    }

    Color at(int x, int y) {
        screen.draw({&stage});
        return screen.pixel(x, y);
    }

    // The box around everything that is not black.
    Bounds ink() {
        screen.draw({&stage});
        // Pixel centres are included, so a single pixel at (3, 4) gives the point (3.5, 4.5). The
        // box stays empty when the whole screen is black.
        Bounds box;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (screen.pixel(x, y) != kBlack) box.include(Point{x + 0.5, y + 0.5});
        return box;
    }

    // The shipped resources serve only the typesetter; pictures come from the temporary folder.
    // Members are built in this order, and each uses those above it.
    Resources shipped{DUNMARROW_ASSETS};
    Typesetter typesetter{shipped};
    TempFolder folder;
    Resources resources{folder.path()};
    Pictures pictures{resources};
    Stage stage{pictures, typesetter, {200, 200}};
    Group& root = stage.root();
    Offscreen screen{{200, 200}, typesetter};
};

TEST_F(Drawing, PicturesAreHalfSizeAndFollowTheirTransform) {
    Image& image = root.addImage("flag.png", {100, 100});
    // The picture covers 80 to 120 across and 90 to 110 down, so these are its first and last
    // pixels, and 120 is just outside.
    EXPECT_THAT(at(80, 90), Looks(1, 0, 0));
    EXPECT_THAT(at(119, 109), Looks(0, 0, 1));
    EXPECT_THAT(at(120, 100), Looks(0, 0, 0));

    // Mirrored and twice as wide, it covers 60 to 140 with blue on the left.
    image.xScale = -2;
    EXPECT_THAT(at(65, 100), Looks(0, 0, 1));
    image.xScale = 1;
    image.rotation = 90;
    // Turning is clockwise, so the right half now points down.
    EXPECT_THAT(at(100, 115), Looks(0, 0, 1));
    image.rotation = 45;
    EXPECT_THAT(at(90, 90), Looks(1, 0, 0));
    // This point is 21 units from the middle, straight across the turned picture, whose half
    // height is 10.
    EXPECT_THAT(at(85, 115), Looks(0, 0, 0));
}

TEST_F(Drawing, OpacityBlendingTintAndFilters) {
    root.addRect({100, 100}, {200, 200}, kGreen);
    Group& group = root.addGroup();
    Image& image = group.addImage("flag.png", {100, 100});
    group.alpha = image.alpha = 0.5;
    // The two opacities multiply to 0.25, so a quarter of the red covers the green.
    EXPECT_THAT(at(90, 100), Looks(0.25, 0.75, 0));

    group.alpha = image.alpha = 1;
    image.blend = Blend::add;
    EXPECT_THAT(at(90, 100), Looks(1, 1, 0));

    image.blend = Blend::normal;
    image.filter = Filter::greyScale;
    // Pure red counts for 0.3 in the grey.
    EXPECT_THAT(at(90, 100), Looks(0.3, 0.3, 0.3));
    image.filter = Filter::blur;
    // The point lies just on the blue side of the border, so any red there has spread across it.
    EXPECT_GT(at(100, 100).r, 0.2);

    image.filter = Filter::none;
    // The tint multiplies each channel, which halves the red.
    image.fill = {0.5, 1, 1};
    EXPECT_THAT(at(90, 100), Looks(0.5, 0, 0));
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceInItsCell) {
    auto& sprite =
        root.add<Sprite>(pictures.loadSheet("flag.png"), std::make_shared<Sequences>(Sequences{{"a", 1, 2, 200, 0}}));
    sprite.setPosition({100, 100});
    // The cell covers 80 to 120, and the frame fills only the quarter from 100 to 120.
    EXPECT_THAT(at(119, 119), Looks(1, 0, 0));
    EXPECT_THAT(at(99, 110), Looks(0, 0, 0));
    sprite.setFrame(2);
    // Mirroring turns about the middle of the cell and not of the trimmed part, so the blue frame
    // moves to 80 to 100.
    sprite.xScale = -1;
    EXPECT_THAT(at(99, 110), Looks(0, 0, 1));
}

TEST_F(Drawing, ShapesHaveTheirOutline) {
    Circle& circle = root.addCircle({50, 50}, 30, kRed);
    circle.stroke = kBlue;
    circle.strokeWidth = 6;
    root.addRoundedRect({150, 50}, {60, 60}, 20, kGreen);
    root.addLine({20, 120}, {80, 180}, 4).append({140, 180});

    EXPECT_THAT(at(50, 50), Looks(1, 0, 0));
    // The stroke lies half inside and half outside the radius, from 27 to 33; this pixel is about
    // 31.5 from the centre.
    EXPECT_THAT(at(81, 50), Looks(0, 0, 1));
    EXPECT_THAT(at(77, 77), Looks(0, 0, 0));
    EXPECT_THAT(at(150, 21), Looks(0, 1, 0));
    // Inside the square, but about 25 from the centre of the corner's curve, whose radius is 20.
    EXPECT_THAT(at(122, 22), Looks(0, 0, 0));
    EXPECT_THAT(at(50, 150), Looks(1, 1, 1));
    // Some 4 units from the slanting line, which reaches 2 to each side.
    EXPECT_THAT(at(56, 150), Looks(0, 0, 0));
    EXPECT_THAT(at(120, 180), Looks(1, 1, 1));
}

TEST_F(Drawing, MixedScriptsFillTheirMeasuredBox) {
    typesetter.setLanguage("jp");
    // Checks the font first, since a replacement box for a lacking letter could fill the measured
    // width as well.
    for (const char32_t character : std::u32string_view(U"AñЖあカ龍龙，"))
        EXPECT_TRUE(typesetter.hasGlyph(fontMain, character)) << static_cast<unsigned>(character);

    const Text& text = root.addText("HЖあ龍龙H", {100, 100}, fontMain, 30);
    const Bounds box = text.contentBounds();
    const Bounds drawn = ink();
    // The line starts and ends with an H, whose upright strokes stand close to both ends of the
    // box.
    EXPECT_NEAR(drawn.left, box.left, 4);
    EXPECT_NEAR(drawn.right, box.right, 4);
    EXPECT_NEAR(drawn.centre().y, 100, 2);
}

// Russian has its own и rather than a Latin u, and the same ideographs take the forms of Japan, the mainland and
// Taiwan.
TEST_F(Drawing, EachLanguageIsDrawnInTheLettersOfItsOwnScript) {
    // Draws one line in one language on an empty stage, and returns for each pixel whether it is
    // more than half bright.
    const auto drawn = [&](std::string_view language, std::string_view line) {
        typesetter.setLanguage(language);
        stage.clear();
        root.addText(std::string(line), {100, 100}, fontMain, 64);
        screen.draw({&stage});
        std::vector<bool> inked;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                inked.push_back(screen.pixel(x, y).r > 0.5);
        return inked;
    };
    const auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        long count = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    };
    constexpr long kClearly = 100; // pixels
    // The same line drawn twice must match exactly, so that the differences below can come only
    // from the letters.
    EXPECT_EQ(differ(drawn("ru", "и"), drawn("ru", "и")), 0);
    EXPECT_GT(differ(drawn("ru", "и"), drawn("ru", "u")), kClearly);

    constexpr std::string_view ideographs = "骨直";
    const auto japanese = drawn("jp", ideographs);
    const auto simplified = drawn("zh_cn", ideographs);
    const auto traditional = drawn("zh_tw", ideographs);
    EXPECT_GT(differ(japanese, simplified), kClearly);
    EXPECT_GT(differ(japanese, traditional), kClearly);
    EXPECT_GT(differ(simplified, traditional), kClearly);
}

TEST_F(Drawing, NonsenseDrawsNothing) {
    // Each object here has something that cannot be drawn sensibly, such as a position that is not
    // a number, a missing file, a place far off the screen or a line without length. None may
    // leave a single pixel or stop the drawing.
    root.addImage("flag.png", {100, 100}, 0);
    root.addImage("flag.png", {std::nan(""), 100});
    root.addImage("absent.png", {100, 100});
    root.addText("x", {100, 100}, fontMain, 20).setScale(1.0 / root.addGroup().width());
    root.addCircle({1e12, 100}, 5);
    root.addLine({5, 5}, {5, 5});
    EXPECT_TRUE(ink().empty());
}

} // namespace
} // namespace dunmarrow
