/*
 * Lays out the double-up panel in a theme's colours: amounts and title on top, the card between a
 * red and a black key, and the last cards below. It only draws and names the parts, so that the
 * amounts, keys and markers can be found by name afterwards. Later parts lie over earlier ones, so
 * the order of the calls matters.
 */
#include "slots/engine/cabinet/gamble_clip.h"

#include "movie/playing_cards.h"
#include "movie/widgets.h"
#include "slots/engine/cabinet/scenery.h"

namespace sarvento {
namespace {

constexpr Rect panelArea{0, 55, 640, 322};
// The keys mirror each other about x 320, spanning 40 to 200 and 440 to 600, which leaves 50 on
// each side of the card at 250 to 390.
constexpr Rect redKey = Rect::around({120, 220}, 160, 116);
constexpr Rect blackKey = Rect::around({520, 220}, 160, 116);
constexpr int historyLength = 6;

void addAmount(Clip& panel, Rect area, const Palette& palette, const char* caption, const char* name, Color color) {
    addPanel(panel, area, palette);
    addReadout(panel, area.inset(4), palette, caption, name, color);
}

}  // namespace

void buildGamblePanel(Clip& panel, const SlotTheme& theme) {
    const Palette& palette = theme.palette;
    panel.mask = panelArea;
    addScenery(panel, theme, 0.18);
    panel.addBox(panelArea, {.border = palette.trim, .borderWidth = 4});

    addAmount(panel, {30, 74, 180, 52}, palette, "YOUR WIN", "gamble_amount_txt", amountGold);
    addAmount(panel, {430, 74, 180, 52}, palette, "GUESS RIGHT FOR", "gamble_win_txt", winGreen);
    const Rect title{222, 67, 196, 44};
    addPane(panel, title, palette);
    panel.addText("Double up", title.inset(12, 3), headingStyle(theme.font, 30, palette.heading));

    const Rect card = Rect::around({320, 212}, 140, 190);
    panel.addBox(card.inset(4), {.fill = rgb(0, 0.4), .radius = 10, .border = palette.trim, .borderWidth = 1.5});
    addGambleCard(panel, card);
    addColourKey(panel, "red_btn", redKey, CardColour::Red);
    addColourKey(panel, "black_btn", blackKey, CardColour::Black);
    // The markers share the keys' rectangles and are added after them, to lie on top.
    addChoiceMarker(panel, "select_red_mc", redKey);
    addChoiceMarker(panel, "select_black_mc", blackKey);

    const Rect history{168, 316, 304, 50};
    addPane(panel, history, palette);
    panel.addText("LAST\nCARDS", {history.x + 12, history.y + 6, 66, 38},
                  captionStyle(palette.caption, Align::Centre, 13));
    addCardHistory(panel, {history.x + 88, history.y + 6}, historyLength);
}

}  // namespace sarvento
