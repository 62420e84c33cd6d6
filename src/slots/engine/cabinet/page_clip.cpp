/*
 * Builds a game's page from back to front, since what is added later covers what came before:
 * backdrop, reels, lines, dashboard, free games clips, and last the layers for gamble and pay
 * table. Texts and lamps are laid out here but mostly left empty or hidden; `Dashboard` finds many
 * of them by name and fills them during play. A changed clip or field name therefore has to change
 * there too. The theme's config decides which readouts and free games clips exist at all.
 */
#include "slots/engine/cabinet/page_clip.h"

#include "movie/motion.h"
#include "movie/widgets.h"
#include "slots/engine/cabinet/banner.h"

namespace sarvento {
namespace {

constexpr double upperRow = 387;
constexpr double lowerRow = 431;
constexpr double rowHeight = 38;
constexpr Rect messageArea{156, upperRow, 318, rowHeight};
constexpr Rect messageLine = messageArea.inset(8, 3);
// The large line takes y 389 to 411 and the small print 410 to 423, both within the well from 387
// to 425.
constexpr Rect messageTop{messageLine.x, upperRow + 2, messageLine.width, 22};
constexpr Rect messageBottom{messageLine.x, upperRow + 23, messageLine.width, 13};

void addPrompt(Clip& frame, const SlotTheme& theme, const std::string& words, const std::string& smallPrint,
               Color color = white) {
    frame.addText(words, messageTop, promptStyle(22, color));
    frame.addText(smallPrint, messageBottom, captionStyle(theme.palette.caption, Align::Centre));
}

void addWinPending(Clip& frame, const SlotTheme& theme) {
    frame.addText("PRESS TAKE OR GAMBLE", messageTop, promptStyle(22, winGreen));
    // The message's middle is x 315, so the caption ends at 371 and the number starts at 376.
    // Right and left alignment make the two read as one sentence whatever the number.
    const double split = messageBottom.centre().x + 56;
    frame.addText(
        "GAMBLE STEPS LEFT:", Rect::between({messageBottom.x, messageBottom.y}, {split, messageBottom.bottom()}),
        captionStyle(theme.palette.caption, Align::Right));
    frame.addField("multi_txt", {split + 5, messageBottom.y, 20, messageBottom.height}, captionStyle(white));
}

void addFreeGamesPrompt(Clip& frame, const SlotTheme& /*theme*/) {
    constexpr int blink = 20;
    // This clip lies inside the page's own `message_mc` and bears the same name. It exists only in
    // this frame, and stands on its first text until `Dashboard::askForPress` starts the blinking
    // scene.
    Clip& prompt = frame.addClip("message_mc");
    prompt.addFrame([](Clip& still) { still.addText("FREE GAMES WON!", messageLine, promptStyle(27, goldPaint)); });
    prompt.addScene({askingLabel, blink, Ending::Loop}, [](Clip& waiting) {
        TextField& words = waiting.addText("PRESS ANY BUTTON TO START", messageLine, promptStyle(27, winGreen));
        // The words fade but do not vanish: a wave of 1 still leaves an alpha of 0.35.
        waiting.animate([&words](int step) { words.pose.alpha = 1 - 0.65 * wave(step, blink); });
    });
}

/// In the order of `MessageFrame`.
void addMessages(Clip& page, const SlotTheme& theme) {
    addWell(page, messageArea, theme.palette);
    Clip& message = page.addClip("message_mc");
    // The frame builders keep a reference to the theme, not a copy, so it has to outlive the page.
    // `addSlotClips` sees to that by sharing it.
    const auto add = [&](ThemedBuilder build) {
        message.addFrame([&theme, build = std::move(build)](Clip& frame) { build(frame, theme); });
    };
    const auto prompt = [&](const char* words, const char* smallPrint, Color color = white) {
        add([=](Clip& frame, const SlotTheme& look) { addPrompt(frame, look, words, smallPrint, color); });
    };
    // `Dashboard::showMessage` turns the enum's value straight into a frame number, so a message
    // added or moved here has to be added or moved in the enum as well.
    message.addFrame([](Clip& frame) { frame.addField("message_txt", messageLine, promptStyle(27)); });
    prompt("PRESS START TO SPIN", "HOLD START 2 SECONDS FOR AUTO PLAY");
    prompt("OUT OF CREDITS", "PRESS MENU AND TRY THE CARD BONUS", rgb(0xff9a8a));
    add(addWinPending);
    prompt("GAMBLE OVER", "PRESS START TO SPIN");
    // An empty frame has its number too. Without it the three messages below would each move up by
    // one and show in place of another.
    message.addFrame();
    add(addFreeGamesPrompt);
    prompt("PICK RED OR BLACK", "OR PRESS TAKE TO KEEP YOUR WIN");
    prompt("FREE GAMES COMPLETE", "THE WHOLE WIN IS YOURS", amountGold);
}

void addWinReadouts(Clip& page, const Palette& palette) {
    const Rect entry{14, upperRow, 136, rowHeight};
    addReadout(page, entry, palette, "", "win_action_paid_txt", iceBlue);
    // The readout's own caption is left empty, and this one is named instead, so that
    // `Dashboard::showEntry` can write what pays into it.
    addWellCaption(page, entry, palette, "").name = "win_action_type_txt";
    const Rect win{480, upperRow, 146, rowHeight};
    addWell(page, win, palette);
    page.addField("win_txt", win.inset(8, 3), amountStyle(27, winGreen));
}

void addDenomination(Clip& page, Rect area, const Palette& palette) {
    addWell(page, area, palette);
    addWellCaption(page, area, palette, "1 CREDIT");
    page.addField("denomination_txt", {area.x + 4, area.y + 13, 22, 23}, amountStyle(22, white));
    Clip& currency = page.addClip("currency_mc");
    // One frame for each currency, in the order of the titles, so that a currency's position picks
    // its frame.
    for (const std::string_view title : Common::currenciesTitles) {
        currency.addFrame([=](Clip& frame) {
            frame.addText(std::string(title), {area.x + 30, area.y + 13, 30, 23}, amountStyle(22, white, Align::Left));
        });
    }
    // Nothing is drawn in the button. Its extent alone gives it the size of the well, whose texts
    // show through.
    page.addClip("denomination_btn").extent = area;
}

void addBetReadouts(Clip& page, const SlotTheme& theme) {
    const Palette& palette = theme.palette;
    addReadout(page, {14, lowerRow, 196, rowHeight}, palette, "CREDITS", "credits_txt");
    addDenomination(page, {216, lowerRow, 68, rowHeight}, palette);
    // Both ways fill x 290 to 474. Without a choice of lines the fields `lines_bet_txt` and
    // `bet_line_txt` do not exist, so `Dashboard::initBetLines` asks the same flag before it
    // writes to them.
    if (theme.config.choosesLines) {
        addReadout(page, {290, lowerRow, 66, rowHeight}, palette, "LINES", "lines_bet_txt");
        addReadout(page, {362, lowerRow, 112, rowHeight}, palette, "BET PER LINE", "bet_line_txt");
    } else {
        addReadout(page, {290, lowerRow, 184, rowHeight}, palette, "LINES, ALWAYS ALL PLAYED", {})
            .setNumber(theme.config.lineCount());
    }
    addReadout(page, {480, lowerRow, 146, rowHeight}, palette, "TOTAL BET", "total_bet_txt");
}

void addAutoPlayLamp(Clip& page) {
    const Rect area = Rect::around({pageArea.centre().x, 376}, 220, 18);
    Clip& lamp = page.addClip("auto_mc");
    // The box belongs to the lamp itself and not to a frame, so it stays behind whichever text
    // shows.
    lamp.addBox(area, {.fill = greenPaint, .radius = 9, .border = ink, .borderWidth = 1.2});
    // In the order of `AutoPlayLamp`.
    for (const char* words : {"AUTO PLAY - PRESS START TO STOP", "AUTO PLAY GOES ON WITH THE FREE GAMES"}) {
        lamp.addFrame(
            [=](Clip& frame) { frame.addText(words, area.inset(8, 2), headingStyle(Font::Display, 14, white)); });
    }
    lamp.visible = false;
}

void addFreeGamesBadge(Clip& page, const SlotTheme& theme) {
    const int multiplier = theme.config.bonusMulti;
    const Rect area = leftBadgeArea;
    Clip& badge = page.addClip("red_bonus_message_mc");
    addPanel(badge, area, {.panel = redPaint, .trim = theme.palette.trim});
    // With a multiplier the title takes 23 units and leaves y 27 to 40 of the badge to the second
    // line. Alone it takes 36 and ends at the same 40.
    badge.addText("FREE GAMES", {area.x + 8, area.y + 4, area.width - 16, multiplier > 1 ? 23.0 : 36.0},
                  headingStyle(Font::Display, multiplier > 1 ? 24 : 28));
    if (multiplier > 1) {
        badge.addText("ALL WINS x " + std::to_string(multiplier), {area.x + 8, area.y + 27, area.width - 16, 13},
                      captionStyle(white, Align::Centre, 12));
    }
    badge.visible = false;
}

void addFreeGamesClips(Clip& page, const SlotTheme& theme) {
    addFreeGamesBadge(page, theme);
    if (theme.config.hasRunningTotalClip) {
        Clip& total = page.addClip("win_bonus_message_mc");
        addRunningTotal(total, theme);
        total.visible = false;
    }
    if (theme.hasBanner) addBanner(page, theme);
}

}  // namespace

// The clip should be one of its own, as in `addFreeGamesClips`: the page already has a `win_txt`
// for the win of a round, and this field has the same name.
void addRunningTotal(Clip& clip, const SlotTheme& theme) {
    addPanel(clip, rightBadgeArea, theme.palette);
    addReadout(clip, rightBadgeArea.inset(3.5), theme.palette, "FREE GAMES WIN", "win_txt", winGreen);
}

void buildSlotPage(Clip& page, const SlotTheme& theme) {
    page.addPicture(theme.picture("backdrop"), pageArea);
    if (theme.decorateFrame) theme.decorateFrame(page, theme);

    Clip& window = page.addClip("slots_mc", {reelWindow.x, reelWindow.y});
    // The mask counts from the window's corner, where the clip stands, hence its origin of 0. The
    // negative inset widens it by half the gap between reels on either side.
    window.mask = Rect{0, 0, reelWindow.width, reelWindow.height}.inset(-slotDeltaX / 2, 0);
    window.addClip("slots_layer");
    // Both start empty and are filled by `Dashboard`. The markers come second so that they cover
    // the ends of the lines.
    page.addClip("lines_win_mc");
    page.addClip("lines_bet_mc");

    addPanel(page, dashboardArea, theme.palette);
    addMessages(page, theme);
    addWinReadouts(page, theme.palette);
    addBetReadouts(page, theme);
    addAutoPlayLamp(page);

    // In a game without free games these clips are missing, not just hidden, so a lookup by name
    // has to allow for that.
    if (theme.config.hasFreeGames()) addFreeGamesClips(page, theme);
    if (theme.decorateFront) theme.decorateFront(page, theme);
    // Starts a full page width to the right, out of sight, until it is moved in.
    page.addClip("gamble_layer_mc", {pageArea.width, 0});
    page.addClip("pay_table_layer_mc");
}

}  // namespace sarvento
