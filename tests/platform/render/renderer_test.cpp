/*
 * Checks the renderer pixel by pixel, mostly by drawing a short list of items into a frame and
 * reading that frame back. The helpers form a chain: an image becomes a picture asset by way of a
 * PNG file, an item gets its matrix and clip, and a fresh renderer turns the list into an image.
 * The tests that need a renderer to remember its last list keep one of their own and look at the
 * rectangles that each draw returns. Pixels are written as alpha, red, green and blue, from the
 * highest byte down.
 */
#include "platform/render/renderer.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "runtime/seeded_random.h"

namespace sarvento {
namespace {

constexpr Rect everywhere{-1000, -1000, 3000, 3000};
constexpr Pixel white = 0xffffffff;

/// An opaque picture that lives as long as the test.
class TestPicture {
public:
    // Takes the picture through a real PNG file, so that a test draws what the decoder makes of
    // encoded bytes. The file is gone again before the constructor returns, which lets several
    // pictures in one process use the same name one after another.
    explicit TestPicture(const Image& image) {
        // The process id keeps tests that run at the same time in separate processes from writing
        // over each other's file.
        const auto file = std::filesystem::temp_directory_path() / ("sarvento-" + std::to_string(getpid()) + ".png");
        savePng(image, file);
        bytes_ = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
        std::filesystem::remove(file);
        asset_ = {"test/picture", image.width, image.height, bytes_};
    }

    // The result points at this object's own asset, so the TestPicture must stay where it is until
    // the last draw of the item.
    Picture sized(double width, double height) const { return {&asset_, {width, height}}; }

private:
    std::string bytes_;
    Asset asset_;
};

/// Red on the left and blue on the right.
Image twoHalves() {
    Image image(40, 40, 0xff0000ff);
    for (int y = 0; y < image.height; ++y) std::fill_n(image.row(y), image.width / 2, 0xffff0000);
    return image;
}

DrawItem placed(Art art, Point at, double density = 1, const Matrix& pose = {}) {
    // The rightmost matrix acts first: the pose turns the art about its own origin, then it moves
    // to its place, then everything is scaled. So the place is given in units before scaling: 10
    // at density 1.25 lands on pixel 12.5.
    const Matrix toScreen = Matrix::scaling(density, density) * Matrix::translation(at) * pose;
    return {std::move(art), {.toScreen = toScreen, .density = {density, density}, .clip = everywhere}};
}

// Each call makes a new renderer, which has no earlier list to compare with and so has to paint
// the whole frame.
Image drawn(DrawList list, int width = 100, int height = 100) {
    Renderer renderer(width, height);
    renderer.draw(std::move(list));
    return renderer.frame();
}

// Gives the smallest rectangle that holds each pixel that is not plain black. Black gaps inside it
// count as part of it, which the seam test relies on.
PixelRect litPartOf(const Image& image) {
    PixelRect lit;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.row(y)[x] != opaqueBlack) lit = lit.united({x, y, 1, 1});
        }
    }
    return lit;
}

class RandomArt {
public:
    DrawItem item() {
        // The place runs from -60 to 300 across and from -60 to 200 down, which at 1.37 is about
        // -82 to 411 and -82 to 274 pixels. On the screen of 430 x 290 some items are therefore
        // cut by an edge, and most edges fall between two pixels.
        DrawItem item = placed(art(), {upTo(360) - 60, upTo(260) - 60}, 1.37, pose());
        if (oneIn(3)) item.placement.clip = {upTo(200), upTo(200), upTo(300), upTo(300)};
        if (oneIn(4)) item.placement.alpha = upTo(1);
        if (oneIn(4)) item.placement.brightness = upTo(2);
        if (oneIn(5)) item.placement.blend = Blend::Add;
        return item;
    }

    // Makes a few small changes at once: a swap in the order, a shift downwards, and one item
    // added and one removed, so the length stays the same from step to step. The list must not be
    // empty, since the picks need an item to point at.
    void change(DrawList& list) {
        // Looks up begin() anew at each use, because the insertion below may move the items and
        // leave older iterators dangling.
        const auto any = [&] { return list.begin() + static_cast<int>(upTo(static_cast<double>(list.size()))); };
        if (oneIn(2)) std::iter_swap(any(), any());
        if (oneIn(2)) any()->placement.toScreen.dy += upTo(9);
        list.insert(any(), item());
        list.erase(any());
    }

private:
    double upTo(double most) { return random_.uniform() * most; }
    // The number is spread evenly from 0 to count, so it falls below 1 once in count times: one in
    // four for oneIn(4).
    bool oneIn(int count) { return upTo(count) < 1; }
    Color color() { return rgb(static_cast<std::uint32_t>(upTo(0xffffff)), oneIn(2) ? 1 : upTo(1)); }

    Matrix pose() {
        if (oneIn(2)) return {};
        // A width factor of 1e-17 makes the art all but flat, so that its matrix can hardly be
        // inverted. The other factors run from -2 to 2, and the negative ones mirror the art.
        return Matrix::rotation(oneIn(2) ? 0 : upTo(360)) * Matrix::scaling(oneIn(9) ? 1e-17 : upTo(4) - 2, upTo(2));
    }

    Art art() {
        const Size size{upTo(160), upTo(120)};
        // The odds are chained so that each kind comes up equally often: a quarter are pictures, a
        // third of the other three quarters are boxes, and the remaining half is shared evenly by
        // lines and text.
        if (oneIn(4)) return picture_.sized(size.width, size.height);
        if (oneIn(3)) return Box{size, {{color(), color()}, upTo(40), color(), upTo(5)}};
        if (oneIn(2)) return Polyline{{{0, 0}, {upTo(90), 0}, {upTo(200), upTo(90)}}, upTo(9), color()};
        return Text{"Jiffy 42", size, {.font = Font::Script, .size = 40, .fill = color(), .outlineWidth = upTo(3)}};
    }

    // A fixed seed gives the same lists on each run, so a step that fails can be repeated.
    SeededRandom random_{7};
    TestPicture picture_{twoHalves()};
};

TEST(Renderer, CopyingOnlyTheDamageOfEachChangeGivesTheSamePixelsAsAFreshStart) {
    RandomArt random;
    DrawList list(12);
    std::ranges::generate(list, [&] { return random.item(); });
    Renderer renderer(430, 290);
    // Stands for a screen that gets only the rectangles reported by draw. A pixel that changed
    // outside them keeps its old colour here and so differs from the fresh frame.
    Image screen(430, 290);
    for (int step = 0; step < 150; ++step, random.change(list)) {
        for (const PixelRect& rect : renderer.draw(list)) {
            for (int y = rect.y; y < rect.bottom(); ++y) {
                std::copy_n(renderer.frame().row(y) + rect.x, rect.width, screen.row(y) + rect.x);
            }
        }
        // Stops at the first difference, since the stale pixels would stay on the screen and make
        // later steps fail as well.
        ASSERT_TRUE(screen == drawn(list, screen.width, screen.height)) << "step " << step;
    }
}

TEST(Renderer, RepaintsOnlyAroundAChangeAndEverythingAfterAResize) {
    DrawList list{placed(Box{{400, 400}, {rgb(0x336699)}}, {}), placed(Box{{16, 16}, {rgb(0xffffff)}}, {32, 64})};
    Renderer renderer(400, 400);
    renderer.draw(list);
    // The same list again changes no pixel, so there is nothing to copy.
    EXPECT_TRUE(renderer.draw(list).empty());
    list.back().placement.alpha = 0.5;
    EXPECT_EQ(renderer.draw(list), (std::vector<PixelRect>{{32, 64, 16, 16}}));
    renderer.resize(500, 300);
    // The list is the same as before, but the frame has a new size, so all of it is reported.
    EXPECT_EQ(renderer.draw(list), (std::vector<PixelRect>{{0, 0, 500, 300}}));
}

// White at half alpha over black gives 0x7f in each channel. Where two pieces overlapped the pixel
// would be lighter, and in a seam it would be darker, so the frame is right only if the pixels of
// exactly that grey fill the whole lit rectangle.
TEST(Renderer, PiecesThatAbutLeaveNoSeamAndDoNotOverlap) {
    const TestPicture picture(Image(30, 30, white));
    for (const Art& piece : {Art(picture.sized(10, 10)), Art(Box{{10, 10}, {rgb(0xffffff)}})}) {
        for (const double density : {1.0, 1.25, 1.604, 2.25, 2.83}) {
            DrawList list;
            for (int i = 0; i < 9; ++i) {
                const auto [row, column] = std::div(i, 3);
                // The offsets 2 and 0.3 put the joints between pixels at most densities. At 1.25
                // the columns start at 2.5, 15 and 27.5. Even at 2.83 the grid ends at 32 * 2.83,
                // about 91, and so fits the frame of 100.
                list.push_back(placed(piece, {2 + column * 10.0, 0.3 + row * 10.0}, density));
                list.back().placement.alpha = 0.5;
            }
            const Image frame = drawn(list);
            EXPECT_EQ(std::ranges::count(frame.pixels, 0xff7f7f7f), litPartOf(frame).pixelCount()) << density;
        }
    }
}

// The picture c04000 lies over the grey 808080. At half alpha, red is (c0 + 80) / 2 = a0.
// Brightness 0.5 halves the picture to 602000, while 2 turns it white instead of doubling it.
// Adding gives c0 + 80 for red, which stops at ff, and at half alpha 60 + 80 = e0.
TEST(Renderer, MixesByAlphaBrightnessAndBlend) {
    const struct {
        double alpha, brightness;
        Blend blend;
        Pixel expected;
    } cases[] = {
        {1, 1, Blend::Normal, 0xffc04000},   {0.5, 1, Blend::Normal, 0xffa06040}, {1, 0, Blend::Normal, opaqueBlack},
        {1, 0.5, Blend::Normal, 0xff602000}, {1, 2, Blend::Normal, white},        {1, 1, Blend::Add, 0xffffc080},
        {0.5, 1, Blend::Add, 0xffe0a080},
    };
    const TestPicture picture(Image(8, 8, 0xffc04000));
    for (const auto& [alpha, brightness, blend, expected] : cases) {
        DrawItem above = placed(picture.sized(100, 100), {});
        // Replaces the whole placement, so the matrix and the density go back to their defaults
        // too.
        above.placement = {.clip = everywhere, .alpha = alpha, .brightness = brightness, .blend = blend};
        const Image frame = drawn({placed(Box{{100, 100}, {rgb(0x808080)}}, {}), above});
        EXPECT_EQ(frame.row(50)[50], expected) << alpha << " " << brightness;
    }
}

TEST(Renderer, TurnsMirrorsAndClipsAPicture) {
    const TestPicture picture(twoHalves());
    // With y pointing down, 90 degrees turns the left half to the top. The picture then reaches
    // left from x = 50 and covers 10 to 50 both ways, red above y = 30 and blue below.
    const Image turned = drawn({placed(picture.sized(40, 40), {50, 10}, 1, Matrix::rotation(90))});
    EXPECT_EQ(turned.row(15)[30], 0xffff0000);
    EXPECT_EQ(turned.row(45)[30], 0xff0000ff);

    DrawItem mirrored = placed(picture.sized(40, 40), {50, 10}, 1, Matrix::scaling(-1, 1));
    // The mirrored picture covers x from 10 to 50 with blue now on the left. The clip ends at x =
    // 45 and begins at y = 20, which leaves 10 to 45 across and 20 to 50 down.
    mirrored.placement.clip = {0, 20, 45, 80};
    const Image frame = drawn({mirrored});
    EXPECT_EQ(litPartOf(frame), PixelRect::between(10, 20, 45, 50));
    EXPECT_EQ(frame.row(30)[15], 0xff0000ff);
}

// Checks both directions: the text may not reach more than 4 pixels out of its box, and it may not
// shrink more than it has to, so it must fill over 80% of the width (96 pixels) or of the height
// (40 pixels).
TEST(Renderer, TextShrinksUntilItFitsItsBox) {
    const PixelRect box{40, 40, 120, 50};
    for (const Font font : {Font::Display, Font::Body, Font::Slab, Font::Script, Font::Serif}) {
        for (const char* words : {"123456789012", "H", "ONE\nTWO\nTHREE", "THREE OR MORE SUNS WIN TEN FREE GAMES"}) {
            for (const bool wraps : {false, true}) {
                const Text text{words, box.toRect().size(), {.font = font, .size = 90, .spacing = 3, .wraps = wraps}};
                const PixelRect lit = litPartOf(drawn({placed(text, {40, 40})}, 200, 130));
                // A rectangle equals its own overlap with another only if it lies wholly inside
                // that other one.
                EXPECT_EQ(lit.intersected(box.grown(4)), lit) << words;
                EXPECT_TRUE(lit.width > box.width * 0.8 || lit.height > box.height * 0.8) << words;
            }
        }
    }
}

TEST(Renderer, TextIsCentredByItsCapitalsAndAligned) {
    const auto lit = [](const char* words, Align align) {
        return litPartOf(drawn({placed(Text{words, {100, 100}, {.size = 40, .align = align}}, {})}));
    };
    const PixelRect centred = lit("HH", Align::Centre);
    EXPECT_NEAR(centred.toRect().centre().x, 50, 1);
    EXPECT_NEAR(centred.toRect().centre().y, 50, 1);
    // A line break at the end adds no empty line, which would push the letters up.
    EXPECT_EQ(lit("HH\n", Align::Centre), centred);
    // A second line adds one line step, 48 pixels at size 40, or 1.2 times the size.
    EXPECT_NEAR(lit("HH\nHH", Align::Centre).height, centred.height + 48, 1);
    EXPECT_NEAR(lit("HH", Align::Left).x, 0, 2);
    EXPECT_NEAR(lit("HH", Align::Right).right(), 100, 2);
    EXPECT_EQ(lit("HÉ", Align::Left).width, lit("HE", Align::Left).width);
}

}  // namespace
}  // namespace sarvento
