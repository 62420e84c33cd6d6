#include "slots/engine/cabinet/line_clips.h"

#include "movie/motion.h"
#include "movie/widgets.h"
#include "slots/engine/cabinet/layout.h"

namespace sarvento {
namespace {

struct LineLook {
    Color light;
    Color dark;
    /// The places of its markers, from 0 at the top: three beside each row.
    int leftPlace;
    int rightPlace;
};

// Each place from 0 to 8 occurs once on the left and once on the right, so that no two markers
// cover each other.
constexpr std::array<LineLook, allPayLines.size()> looks{{{rgb(0xffe14d), rgb(0xe39a08), 4, 4},
                                                          {rgb(0x6fd8ff), rgb(0x2a86e8), 1, 1},
                                                          {rgb(0xff8a7a), rgb(0xe8344a), 7, 7},
                                                          {rgb(0xa0ff86), rgb(0x22b056), 0, 0},
                                                          {rgb(0xe8a4ff), rgb(0xa850e8), 8, 8},
                                                          {rgb(0xffb868), rgb(0xf06a14), 3, 3},
                                                          {rgb(0x86ffe4), rgb(0x16b4a8), 5, 5},
                                                          {rgb(0xffa8d4), rgb(0xf04c9c), 2, 6},
                                                          {rgb(0xffffff), rgb(0x9aa6cc), 6, 2}}};

constexpr double markerPitch = 33;
constexpr double leftMarkerX = 18;
constexpr double rightMarkerX = 622;
constexpr double winBoxInset = 2;

// Place 4 lies level with the window's middle at y 215, place 0 at 83 and place 8 at 347.
constexpr double markerY(int place) {
    return reelWindow.centre().y + markerPitch * (place - 4);
}

using Path = std::vector<Point>;

/// From marker to marker through the line's cells, a little off their centres so that no two lines run together.
Path pathOf(const PayLine& payLine, const LineLook& look) {
    // With three rows the shift is -10, 0 or 10: left place 0 gives -10, place 4 gives 0 and place
    // 8 gives 10.
    const double shift = 10.0 * (look.leftPlace % rowCount - 1);
    Path path{{leftMarkerX, markerY(look.leftPlace)}, {reelWindow.x, markerY(look.leftPlace)}};
    for (int reel = 0; reel < reelCount; ++reel) {
        path.push_back(cellArea(reel, payLine[reel]).centre() + Point{0, shift});
    }
    path.insert(path.end(), {{reelWindow.right(), markerY(look.rightPlace)}, {rightMarkerX, markerY(look.rightPlace)}});
    return path;
}

/// The stretches of a path that lie outside the boxes, so that a win's symbols are not struck through.
std::vector<Path> stretchesOutside(const Path& path, const std::vector<Rect>& boxes) {
    constexpr int probes = 64;
    const auto isFree = [&](Point p) { return std::ranges::none_of(boxes, [p](Rect box) { return box.contains(p); }); };
    // The first point opens a stretch unchecked, so a path has to begin outside the boxes, as it
    // does at the left marker.
    std::vector<Path> stretches{{path.front()}};
    bool wasFree = true;
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int probe = 1; probe <= probes; ++probe) {
            const Point point = lerp(path[i - 1], path[i], 1.0 * probe / probes);
            const bool free = isFree(point);
            if (free && !wasFree) stretches.emplace_back();
            // Keeps the points where the path crosses a box's edge, and its own corners where they
            // are free. The crossing is the first probe past the edge, so a stretch may end up to
            // 1/64 of a segment inside a box.
            if (free != wasFree || (free && probe == probes)) stretches.back().push_back(point);
            wasFree = free;
        }
    }
    return stretches;
}

void drawLine(Clip& clip, const PayLine& payLine, const LineLook& look, int runLength) {
    // A run of 0 gives no boxes, which leaves the line in one piece.
    std::vector<Rect> boxes(runLength);
    for (int reel = 0; reel < runLength; ++reel) boxes[reel] = cellArea(reel, payLine[reel]).inset(winBoxInset);
    for (const Path& stretch : stretchesOutside(pathOf(payLine, look), boxes)) {
        // A solid dark edge, for light reels, against which a pale line's own colour hardly shows.
        clip.addPolyline(stretch, 7, ink);
        clip.addPolyline(stretch, 3.2, look.light);
    }
    for (const Rect& box : boxes) {
        clip.addBox(box.inset(-3), {.radius = 11, .border = ink.withAlpha(0.6), .borderWidth = 6.5});
        clip.addBox(box.inset(-1.5), {.radius = 9, .border = look.light, .borderWidth = 3.4});
    }
}

void buildLines(Clip& clip) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        clip.addFrame([payLine = allPayLines[i], &look = looks[i]](Clip& frame) {
            // The unnamed clip between is what `Dashboard::showLine` reaches as `clipAt(0)`.
            // Without it the lookup of `line_mc` would fail.
            Clip& line = frame.addClip().addClip("line_mc");
            for (int runLength = 0; runLength <= reelCount; ++runLength) {
                line.addFrame([=](Clip& marked) { drawLine(marked, payLine, look, runLength); });
            }
        });
    }
}

void addMarker(Clip& clip, const char* fieldName, Point centre, const LineLook& look) {
    const Rect area = Rect::around(centre, 29, 23);
    addShadow(clip, area, 6);
    clip.addBox(area, {.fill = {look.light, look.dark}, .radius = 6, .border = ink, .borderWidth = 1});
    clip.addBox(area.inset(1), {.radius = 5, .border = {white.withAlpha(0.8), white.withAlpha(0)}, .borderWidth = 1});
    clip.addField(fieldName, area.inset(3, 2), amountStyle(18, ink, Align::Centre));
}

void buildMarkers(Clip& clip) {
    for (const LineLook& look : looks) {
        clip.addFrame([&look](Clip& frame) {
            Clip& pair = frame.addClip();
            addMarker(pair, "left_txt", {leftMarkerX, markerY(look.leftPlace)}, look);
            addMarker(pair, "right_txt", {rightMarkerX, markerY(look.rightPlace)}, look);
        });
    }
}

}  // namespace

Color lineColor(int line) {
    return looks.at(line - 1).light;
}

void addLineClips(Library& library) {
    library.addClip("CommonGameLines", buildLines);
    library.addClip("CommonGameLinesBet", buildMarkers);
}

}  // namespace sarvento
