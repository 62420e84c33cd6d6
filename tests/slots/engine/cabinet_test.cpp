// How the cabinet's clips look over each game's pictures, on the usual screen.

#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "app/movie_library.h"
#include "platform/render/renderer.h"
#include "runtime/display/stage.h"
#include "runtime/virtual/virtual_device.h"
#include "slots/engine/cabinet/layout.h"
#include "slots/engine/cabinet/symbol_clip.h"
#include "slots/engine/page/reels.h"
#include "slots/games/pelloria/pelloria_rules.h"
#include "slots/games/ustrel/ustrel_rules.h"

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

/// The points of a picture, from 0 to 1 across it, where it is more than half opaque and not dark: what shows of it
/// beyond a dark frame, whose edge hides its outline and soft shadow.
std::vector<Point> brightPartOf(const Asset& asset) {
    constexpr int perUnit = 4;
    const Image image = decodeImage(asset.bytes, asset.width * perUnit, asset.height * perUnit);
    std::vector<Point> points;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel pixel = image.row(y)[x];
            const auto alpha = pixel >> 24;
            const auto brightest = std::max({(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff});
            if (2 * alpha > 0xff && 3 * brightest > alpha) {
                points.push_back({(x + 0.5) / image.width, (y + 0.5) / image.height});
            }
        }
    }
    return points;
}

/// How far a point lies outside an area, or inside it when negative.
double reachBeyond(Rect area, Point point) {
    return std::max({area.x - point.x, area.y - point.y, point.x - area.right(), point.y - area.bottom()});
}

using WinFrames = Shown;

TEST_F(WinFrames, AWildPulsesInsideItsFrame) {
    // The frame's dark edge lies this far outside the cell.
    constexpr double frameOverhang = 1;
    const std::vector<std::tuple<const char*, Symbol, const char*>> wilds{
        {"UstrelSlot", ustrelRules().config().wildSlotIndex, "ustrel/locomotive"},
        {"PelloriaSlot", pelloriaRules().config().wildSlotIndex, "pelloria/cake"}};
    for (const auto& [clip, wild, picture] : wilds) {
        page.removeChildren();
        Clip& slot = page.addInstance(clip);
        Reels::showSymbol(slot, wild);
        slot.clipAt(0).gotoAndPlay(winLabel);
        const std::vector<Point> shown = brightPartOf(embeddedAsset(picture));
        double reach = -symbolArea.width;
        for (int step = 0; step < 2 * motionPeriod; ++step, device.loop.advance(frameLength)) {
            for (const DrawItem& item : Stage::current().drawList()) {
                const auto* drawn = std::get_if<Picture>(&item.art);
                if (drawn == nullptr || drawn->asset->name != picture) continue;
                const Matrix toPage = Matrix::scaling(1 / density, 1 / density) * item.placement.toScreen *
                                      Matrix::scaling(drawn->size.width, drawn->size.height);
                for (const Point point : shown) reach = std::max(reach, reachBeyond(symbolArea, toPage * point));
            }
        }
        EXPECT_LE(reach, frameOverhang) << picture;
    }
}

/// The most that a channel of a pixel in the area strays from the middle value of that channel there: small where the
/// area is plain, and large where something stands in it.
int spreadIn(const Image& image, Rect area) {
    std::array<std::vector<int>, 3> channels;
    for (int y = pixelOf(area.y); y < pixelOf(area.bottom()); ++y) {
        for (int x = pixelOf(area.x); x < pixelOf(area.right()); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                channels[channel].push_back(static_cast<int>((image.row(y)[x] >> (8 * channel)) & 0xff));
            }
        }
    }
    int spread = 0;
    for (std::vector<int>& values : channels) {
        const auto middle = values.begin() + std::ssize(values) / 2;
        std::ranges::nth_element(values, middle);
        const auto [least, most] = std::ranges::minmax(values);
        spread = std::max({spread, *middle - least, most - *middle});
    }
    return spread;
}

using GambleScenes = Shown;

TEST_F(GambleScenes, ShowNothingCutOffBesideTheFields) {
    // As much as the soft shadow of a field adds.
    constexpr int plain = 40;
    // Open wall and sky beside the fields, where a monitor or a flying letter would show cut by a field.
    const std::vector<std::pair<const char*, Rect>> beside{{"CalvexGamble", {20, 80, 8, 40}},
                                                           {"CalvexGamble", {612, 80, 8, 40}},
                                                           {"EssamineGamble", {213, 78, 6, 20}},
                                                           {"EssamineGamble", {421, 78, 6, 20}}};
    for (const auto& [panel, area] : beside) {
        page.removeChildren();
        page.addInstance(panel);
        EXPECT_LE(spreadIn(shot(), area), plain) << panel << " at " << area.x;
    }
}

}  // namespace
}  // namespace sarvento
