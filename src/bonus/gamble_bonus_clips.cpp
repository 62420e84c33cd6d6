// The page of the gamble bonus: red and its suits on the left, black and its suits on the right, and between them the
// card and what each kind of guess would win.

#include "bonus/bonus_clips.h"
#include "bonus/bonus_widgets.h"
#include "movie/motion.h"
#include "movie/playing_cards.h"

namespace sarvento {
namespace {

// Rectangles are given as x, y, width and height, in page coordinates.
constexpr Rect balanceArea{10, 12, 166, 46};
constexpr Rect historyArea{464, 6, 166, 58};
constexpr Rect promptArea{130, 69, 380, 30};
// Centred on the point, so it spans x 265 to 377 and y 116 to 268, which leaves 4 units above
// `doubleArea`.
constexpr Rect gambleCardArea = Rect::around({321, 192}, 112, 152);
constexpr Rect doubleArea{226, 272, 188, 46};
constexpr Rect quadrupleArea{226, 346, 188, 46};
constexpr Rect stakeArea{96, 422, 230, 52};
constexpr Rect collectArea{336, 421, 208, 53};

// The name is the stem of two clip names: "red" gives "red_btn" and "select_red_mc". Code that
// looks the clips up depends on both forms.
void addColour(Clip& page, const std::string& name, Point centre, CardColour colour) {
    const Rect area = Rect::around(centre, 160, 124);
    addColourKey(page, name + "_btn", area, colour);
    addChoiceMarker(page, "select_" + name + "_mc", area);
}

// The centres 67 and 153 make a pair of 74-wide keys reach from x 30 to 190, flush with the edges
// of the 160-wide colour key centred on 110 above them. The right side mirrors this around 530.
void addSuit(Clip& page, const std::string& name, double centreX, Card suit) {
    const Rect area = Rect::around({centreX, 362}, 74, 66);
    Clip& key = addKey(page, name + "_btn", area, {white, rgb(0xe0d2b0)});
    // What is added to the key is placed from the key's own corner, hence `area.width / 2` and not
    // `centreX`.
    key.addPicture(suitPicture(suit), Rect::around({area.width / 2, 27}, 42, 42));
    key.addText(name, {7, 46, area.width - 14, 14}, promptStyle(14, ink));
    addChoiceMarker(page, "select_" + name + "_mc", area);
}

void addHistory(Clip& page) {
    addWell(page, historyArea, housePalette);
    addWellCaption(page, historyArea, housePalette, "LAST CARDS, NEWEST FIRST", Align::Centre);
    addCardHistory(page, {historyArea.x + 15.5, historyArea.y + 15}, 4);
}

/// Its second frame lights up the card for as long as a won step is shown.
void addCelebration(Clip& page) {
    // The first frame stays empty, so the page shows no light until the clip is sent to its second
    // frame.
    Clip& celebration = page.addClip("celebration_mc");
    celebration.addFrame();
    celebration.addFrame([](Clip& frame) {
        Clip& light = addFlourish(frame, framesIn(1s));
        addRays(light, gambleCardArea.centre(), 150, 20);
        // Negative insets grow the area: the glow reaches 50 units past the card at the sides and
        // 36 above and below.
        addGlow(light, gambleCardArea.inset(-50, -36));
        addSparkles(light, gambleCardArea.inset(-60, 6), 10, 15);
    });
}

void addCollectKey(Clip& page) {
    Clip& key = addKey(page, "collect_btn", collectArea, greenPaint);
    key.addPicture("common/coins", {16, 4, 44, 44});
    key.addText("COLLECT", {62, 7, 130, 39}, headingStyle(Font::Display, 34, white));
}

}  // namespace

// Order matters here, as later children lie over earlier ones: the backdrop comes first and the
// celebration next, so that its light shines from behind the card and does not cover the keys and
// amounts.
void buildGambleBonus(Clip& page) {
    page.extent = pageArea;
    page.addPicture("gamble_bonus/backdrop", pageArea);
    addCelebration(page);
    addBalanceReadout(page, balanceArea);
    addHistory(page);
    addPromptLine(page, promptArea);
    addGambleCard(page, gambleCardArea);
    addColour(page, "red", {110, 220}, CardColour::Red);
    addColour(page, "black", {530, 220}, CardColour::Black);
    addSuit(page, "diamonds", 67, Card::Diamonds);
    addSuit(page, "hearts", 153, Card::Hearts);
    addSuit(page, "clubs", 487, Card::Clubs);
    addSuit(page, "spades", 573, Card::Spades);
    addReadout(page, doubleArea, housePalette, "THE RIGHT COLOUR WINS", "double_win_txt", winGreen);
    addReadout(page, quadrupleArea, housePalette, "THE RIGHT SUIT WINS", "quadruple_win_txt", winGreen);
    addReadout(page, stakeArea, housePalette, "YOUR STAKE", "gamble_amount_txt");
    addCollectKey(page);
}

}  // namespace sarvento
