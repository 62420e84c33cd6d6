#include "app/client_preloader.h"

#include "movie/widgets.h"

namespace sarvento {
namespace {

// Below the sign, and over the caption that promises a start.
constexpr Size noticeSize{560, 140};
constexpr double noticeCentreY = 378;

void drawNotice(Clip& notice, const std::string& reason) {
    const Rect panel = Rect::around({}, noticeSize.width, noticeSize.height);
    const Rect inner = panel.inset(24, 14);
    constexpr double headingHeight = 48;
    addPanel(notice, panel, {});
    notice.addText("THE SAVED GAME CANNOT BE READ", {inner.x, inner.y, inner.width, headingHeight},
                   promptStyle(34, goldPaint));
    notice.addText(reason, Rect::between({inner.x, inner.y + headingHeight}, {inner.right(), inner.bottom()}),
                   paragraphStyle(20, white, Align::Centre));
}

}  // namespace

ClientPreloader::ClientPreloader(double displayWidth, double displayHeight) : Clip("ClientPreloader") {
    const double fittedWidth = std::floor(displayHeight * width() / height());
    setWidth(fittedWidth);
    setHeight(displayHeight);
    x = -roundHalfUp((fittedWidth - displayWidth) / 2);
}

void ClientPreloader::showFailure(const std::string& reason) {
    drawNotice(addClip("failure_mc", {bounds().centre().x, noticeCentreY}), reason);
}

}  // namespace sarvento
