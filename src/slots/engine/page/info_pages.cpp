/*
 * Slides the info pages in one after another, the first with its pays worked out for the current
 * bet. showNext takes the next class from the config without a range check, so hasNext must be
 * asked first; close starts the sequence over. A page has to stay on the layer until its slide
 * ends, as the slide moves that very clip.
 */
#include "slots/engine/page/info_pages.h"

#include "sound/sound_manager.h"

namespace sarvento {
namespace {

constexpr int infoPageAnimationTotalFrames = 12;

}  // namespace

std::string payFieldName(Symbol symbol, int length, bool doubled) {
    return "slot_" + std::to_string(symbol) + "_" + std::to_string(length) + (doubled ? "_double_txt" : "_txt");
}

void InfoPages::showNext(Callback whenInPlace) {
    SoundManager::removeAllSounds();
    playSound("Info");
    // At most two pages are kept: the third removes the first and slides over the second.
    if (layer_.children().size() > 1) layer_.removeChild(layer_.clipAt(0));
    Clip& currentInfoPage = layer_.addInstance(config.infoPagesClass[infoPageNum_]);
    if (infoPageNum_++ == 0) initPayTable(currentInfoPage);
    const auto place = [&currentInfoPage](double distance) { currentInfoPage.y = -distance; };
    slide("InfoPageAnimation", infoPageAnimationTotalFrames, currentInfoPage.height(), place, std::move(whenInPlace));
}

void InfoPages::close() {
    infoPageNum_ = 0;
    layer_.removeChildren();
}

void InfoPages::initPayTable(const Clip& table) const {
    for (Symbol symbol = 0; symbol < config.symbolCount(); ++symbol) {
        const bool isScatter = symbol == config.bonusSlotIndex;
        const bool doubles = config.showsDoubled(symbol);
        for (int length = 1; length <= reelCount; ++length) {
            if (table.findChild(payFieldName(symbol, length)) == nullptr) continue;
            // At a line bet of 2 and a total bet of 18, a pay of 5 shows as 10 for a line symbol
            // and 90 for the scatter.
            const Credits pay = config.pay(symbol, length) * (isScatter ? round.totalBet() : game.betPerLine);
            table.field(payFieldName(symbol, length)).setNumber(pay);
            if (doubles) table.field(payFieldName(symbol, length, true)).setNumber(pay * config.wildMulti);
        }
    }
}

}  // namespace sarvento
