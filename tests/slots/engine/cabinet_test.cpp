// How the cabinet's clips look over each game's pictures, on the usual screen.

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "app/movie_library.h"
#include "platform/render/renderer.h"
#include "runtime/display/stage.h"
#include "runtime/virtual/virtual_device.h"
#include "slots/engine/cabinet/layout.h"

namespace sarvento {
namespace {

/// Pixels to a page unit on a screen 720 pixels high.
constexpr double density = 1.5;

int pixelOf(double units) {
    return static_cast<int>(std::lround(units * density));
}

/// A stage that shows one clip at the usual size.
struct Shown : testing::Test {
    Image shot() {
        renderer.draw(Stage::current().drawList());
        return renderer.frame();
    }

    VirtualDevice device{1, movieLibrary()};
    Clip& page = []() -> Clip& {
        Stage::current().size = {pageArea.width * density, pageArea.height * density};
        Clip& clip = Stage::current().root().addClip();
        clip.scaleX = clip.scaleY = density;
        return clip;
    }();
    Renderer renderer{pixelOf(pageArea.width), pixelOf(pageArea.height)};
};

double linearChannel(Pixel pixel, int shift) {
    const double value = ((pixel >> shift) & 0xff) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Pixel pixel) {
    return 0.2126 * linearChannel(pixel, 16) + 0.7152 * linearChannel(pixel, 8) + 0.0722 * linearChannel(pixel, 0);
}

/// From 1, for the same lightness, to 21, for black on white.
double contrast(Pixel one, Pixel other) {
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// How strongly the two edges of the line that crosses a column of the reels stand out from them: the most contrast
/// on each side of its middle.
std::pair<double, double> edgesAcross(const Image& drawn, const Image& reels, int x) {
    std::vector<double> across;  // Where the line shows.
    for (int y = pixelOf(reelWindow.y); y < pixelOf(reelWindow.bottom()); ++y) {
        if (drawn.row(y)[x] != reels.row(y)[x]) across.push_back(contrast(drawn.row(y)[x], reels.row(y)[x]));
    }
    if (across.empty()) return {1, 1};
    const auto middle = across.begin() + std::ssize(across) / 2;
    return {*std::max_element(across.begin(), middle + 1), *std::max_element(middle, across.end())};
}

using PayLines = Shown;

TEST_F(PayLines, OnLightReelsEachLineHasADarkEdgeOnBothSides) {
    // A thin line is seen by its lightness more than by its hue, so on light reels a pale line shows by its edges, and
    // these must stand out as much as small print does.
    constexpr double smallPrintContrast = 7;
    // Over the first reel, between the middle of its cell and the gap to the next reel.
    const int x = pixelOf(cellArea(0, 0).centre().x + slotWidth / 4);
    for (const std::string game : {"ustrel", "pelloria", "essamine", "fendrak"}) {
        page.removeChildren();
        page.addPicture(game + "/backdrop", pageArea);
        const Image reels = shot();
        Clip& lines = page.addInstance("CommonGameLines");
        for (int line = 1; line <= std::ssize(allPayLines); ++line) {
            lines.gotoAndStop(line);
            const auto [above, below] = edgesAcross(shot(), reels, x);
            EXPECT_GE(above, smallPrintContrast) << game << " line " << line;
            EXPECT_GE(below, smallPrintContrast) << game << " line " << line;
        }
    }
}

}  // namespace
}  // namespace sarvento
