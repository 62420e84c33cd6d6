/*
 * Draws the loading picture, a starry box whose sign fades in over the first frames, and registers
 * it as a library clip. ClientPreloader makes an instance of it, sized to the screen's height and
 * centred, so the clip must be in the library first. showFailure adds a panel with the reason on
 * top.
 */
#include "app/client_preloader.h"

#include "movie/motion.h"
#include "movie/widgets.h"

namespace sarvento {
namespace {

// Below the sign, and over the caption that promises a start.
constexpr Size noticeSize{560, 140};
// The sign ends at 205 + 75 = 280 and the caption spans 318 to 362, so a notice from 308 to 448
// hides the caption but not the sign.
constexpr double noticeCentreY = 378;

void drawNotice(Clip& notice, const std::string& reason) {
    const Rect panel = Rect::around({}, noticeSize.width, noticeSize.height);
    const Rect inner = panel.inset(24, 14);
    constexpr double headingHeight = 48;
    addPanel(notice, panel, housePalette);
    notice.addText("THE SAVED GAME CANNOT BE READ", {inner.x, inner.y, inner.width, headingHeight},
                   promptStyle(34, goldPaint));
    notice.addText(reason, Rect::between({inner.x, inner.y + headingHeight}, {inner.right(), inner.bottom()}),
                   paragraphStyle(20, white, Align::Centre));
}

constexpr Rect pictureArea{0, 0, 1760, 480};  // Wide enough for any screen; a narrower one cuts its sides.

void addSignUnderStars(Clip& clip) {
    constexpr Point sign{pictureArea.centre().x, 205};
    for (int i = 0; i < 70; ++i) {
        const Point star{pictureArea.width * jitter(i, 1), 300 * jitter(i, 2)};
        clip.addPicture("common/spark", Rect::around(star, 16, 16)).pose.zoom = 0.3 + 0.7 * jitter(i, 3);
    }
    clip.addPicture("preloader/sign", Rect::around(sign, 500, 150));
    clip.addText("Opening the doors", Rect::around(sign + Point{0, 135}, 400, 44),
                 headingStyle(Font::Script, 30, rgb(0xfff3d0)));
}

/// The sign fades in after a moment, so that a quick start neither waits for it nor flashes it.
void buildPreloader(Clip& clip) {
    constexpr int fadeFrom = 3;
    constexpr int fadeTo = 9;
    clip.extent = pictureArea;
    clip.addBox(pictureArea, {.fill = {rgb(0x44188a), rgb(0x0b0826)}});
    // Ten frames give steps 0 to 9, and the last, fadeTo, leaves the sign fully shown.
    Clip& sign = addOneShot(clip, fadeTo + 1);
    addSignUnderStars(sign);
    sign.animate([&sign](int step) { sign.pose.alpha = progress(step, fadeFrom, fadeTo); });
}

}  // namespace

void addPreloaderClip(Library& library) {
    library.addClip("ClientPreloader", buildPreloader);
}

ClientPreloader::ClientPreloader(double displayWidth, double displayHeight) : Clip("ClientPreloader") {
    // On a 1280 by 720 screen the 1760 by 480 picture becomes 2640 wide and x is -680, so 680
    // units fall off each side.
    const double fittedWidth = std::floor(displayHeight * width() / height());
    setWidth(fittedWidth);
    setHeight(displayHeight);
    x = -roundHalfUp((fittedWidth - displayWidth) / 2);
}

void ClientPreloader::showFailure(const std::string& reason) {
    drawNotice(addClip("failure_mc", {bounds().centre().x, noticeCentreY}), reason);
}

}  // namespace sarvento
