#include "app/client_preloader.h"

#include "movie/widgets.h"

namespace sarvento {
namespace {

constexpr Size noticeSize{560, 170};
constexpr double noticeShareOfHeight = 0.35;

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
    const Rect picture = bounds();
    Clip& notice = addClip("failure_mc", picture.centre());
    notice.scaleX = notice.scaleY = picture.height * noticeShareOfHeight / noticeSize.height;
    drawNotice(notice, reason);
}

}  // namespace sarvento
