// The page of the card bonus: the tickets on the left, and the table on the right.

#include "bonus/bonus_clips.h"
#include "bonus/bonus_widgets.h"
#include "bonus/cards_bonus_layout.h"
#include "movie/motion.h"

namespace sarvento {
namespace {

constexpr Rect boothArea{0, 0, 284, 480};
constexpr Rect tableArea{284, 0, 356, 480};
// Four cards across take 3 * 85 + 81 = 336 of the table's 356 units, so this start leaves 10.5 on
// the left and 9.5 on the right. Changing the pitch or size of a card means working this out
// again.
constexpr Point firstCard{294.5, 13};
constexpr Rect promptArea{8, 68, 268, 30};
constexpr Rect backArea{7, 433, 88, 41};
constexpr Rect balanceArea{102, 433, 174, 41};
/// Over the tickets, so that all sixteen cards stay in view.
constexpr Rect messageArea{6, 103, 272, 323};
constexpr Rect winArea{26, 225, 232, 48};
/// Where the gamble bonus has no key, so that a second tap does not guess.
constexpr Rect doubleArea{26, 282, 232, 47};
constexpr Rect takeArea{26, 339, 232, 68};

// The step of 82 leaves a gap of 4 between tickets. The last one, kind 3, starts at 349 and ends
// at 427, just clear of the keys at 433.
constexpr Rect ticketArea(int kind) {
    return {6, 103.0 + 82 * kind, 272, 78};
}

/// Where a ticket says whether it can be played.
constexpr Rect displayArea(int kind) {
    return {84, ticketArea(kind).y + 37, 120, 30};
}

constexpr TextStyle multiplierStyle = headingStyle(Font::Display, 29);

constexpr Point stubCentre(int kind) {
    return {244, ticketArea(kind).y + 38};
}

constexpr Rect multiplierArea(int kind) {
    return Rect::around(stubCentre(kind) + Point{0, 6}, 42, 30);
}

// Tickets

void addTicketPicture(Clip& label, int kind, double brightness) {
    const std::string name = ticketNames[kind];
    const Rect area = ticketArea(kind);
    Clip& ticket = label.addClip();
    ticket.addPicture("cards_bonus/ticket_" + name, area);
    ticket.addPicture(kind == 0 ? "lobby/cards" : "lobby/crown_" + name, {area.x + 15, area.y + 9, 58, 58});
    // The dimming goes on this inner clip, not on the label, because the press effect in
    // addTicket() overwrites the label's own brightness.
    ticket.pose.brightness = brightness;
}

void addDisplay(Clip& clip, int kind, const char* status, Color color = housePalette.caption) {
    addWell(clip, displayArea(kind), housePalette);
    clip.addText(status, displayArea(kind).inset(6, 2), promptStyle(19, color));
}

void addPlayableTicket(Clip& label, int kind) {
    addTicketPicture(label, kind, 1);
    addButton(label, {}, displayArea(kind).inset(-1, -2), greenPaint, "PLAY");
    addSparkles(addFlourish(label, framesIn(2s)), ticketArea(kind).inset(16, 12), 2 + 2 * kind, 25);
}

// Serves both countdown frames. The time is a named field rather than fixed text, since it changes
// while the frame stays the same.
void addWaitingTicket(Clip& label, int kind) {
    addTicketPicture(label, kind, 0.8);
    addDisplay(label, kind, "");
    const Rect text = displayArea(kind).inset(7, 2);
    label.addText("READY\nIN", {text.x, text.y, 36, text.height},
                  captionStyle(housePalette.caption, Align::Centre, 10));
    label.addField("time_txt", {text.x + 38, text.y, text.width - 38, text.height},
                   amountStyle(24, iceBlue, Align::Centre));
}

void addClosedTicket(Clip& label, int kind, const char* reason) {
    addTicketPicture(label, kind, 0.62);
    addDisplay(label, kind, reason);
}

// The switch has no default, so a new `LabelFrame` needs its own case here as well as a place in
// the loop of addTicket().
void addLabelFrame(Clip& label, int kind, LabelFrame frame) {
    switch (frame) {
        case Playable:
            return addPlayableTicket(label, kind);
        case FreeCountdown:
        case TierCountdown:
            return addWaitingTicket(label, kind);
        case NoTicket:
            return addClosedTicket(label, kind, "NONE HELD");
        case NoTimeKnown:
            return addClosedTicket(label, kind, "CONNECTING");
        case ReplacedByTier:
            return addClosedTicket(label, kind, "VIP UPGRADED");
    }
}

// Frames are added in the order of `LabelFrame`, which starts at 1, so an enum value doubles as
// the frame number to go to. Reordering either one alone would show the wrong state.
void addTicket(Clip& page, int kind) {
    const std::string name = ticketNames[kind];
    Clip& label = page.addClip(name + "_lbl_mc");
    for (int frame = NoTicket; frame <= TierCountdown; ++frame) {
        label.addFrame([=](Clip& shown) { addLabelFrame(shown, kind, static_cast<LabelFrame>(frame)); });
    }
    // The touch area is a clip of its own over the label, so it stays put while the label changes
    // frames. Releasing sets the label back to 1, which leaves the dimming of a waiting or closed
    // ticket untouched.
    Clip& button = page.addClip(name + "_btn_mc");
    button.extent = ticketArea(kind);
    button.showPressed = [&label](bool pressed) { label.pose.brightness = pressed ? 0.8 : 1; };
}

/// The figures on the stubs of the tickets, and a light behind the one that multiplies the win.
void addMultipliers(Clip& page) {
    Clip& multipliers = page.addClip("multipliers_mc");
    Clip& light = multipliers.addClip("background_mc");
    // Frame 1 stays empty, as the plain ticket's fixed figure of 1 multiplies nothing. The light
    // for a kind is therefore on frame kind + 1, for example 4 for gold.
    light.addFrame();
    multipliers.addText("1", multiplierArea(0), multiplierStyle);
    for (int kind = 1; kind < kindCount; ++kind) {
        light.addFrame(
            [kind](Clip& frame) { addGlow(frame, Rect::around(stubCentre(kind), 70, 70)).pose.alpha = 0.6; });
        multipliers.addField(std::string(ticketNames[kind]) + "_txt", multiplierArea(kind), multiplierStyle);
    }
}

// The table

void addTable(Clip& page) {
    Clip& table = page.addClip("cards_background_mc");
    // The loop variable is a std::string so that the path can be joined with +, and the lambda
    // keeps a copy because the variable ends with each pass. Frame kind + 1 is that kind's table.
    for (const std::string name : ticketNames) {
        table.addFrame([name](Clip& frame) { frame.addPicture("cards_bonus/table_" + name, tableArea); });
    }
}

// Veils the other three tickets and draws a fresh display over the one in play. This covers
// whatever state the labels beneath are showing, so they need no change during a round.
void addTicketInPlay(Clip& frame, int kind) {
    for (int other = 0; other < kindCount; ++other) {
        if (other != kind) frame.addBox(ticketArea(other).inset(-1), {.fill = rgb(0x0b0826, 0.72), .radius = 9});
    }
    frame.addBox(displayArea(kind).inset(-2, -3), {.fill = brassPaint, .radius = 8, .border = ink, .borderWidth = 1});
    addDisplay(frame, kind, "IN PLAY", winGreen);
}

void addRound(Clip& page) {
    Clip& round = page.addClip("round_mc");
    round.addFrame([](Clip& frame) { frame.addPicture("cards_bonus/invitation", tableArea); });
    // These follow the invitation, so kind 0 is on frame 2 and gold, kind 3, on frame 5.
    for (int kind = 0; kind < kindCount; ++kind) round.addFrame([kind](Clip& frame) { addTicketInPlay(frame, kind); });
}

// The win message

void addChoiceKey(Clip& message, const char* name, Rect area, Paint face, const char* picture, const char* title,
                  const char* smallPrint) {
    // Places inside a key count from the key's own corner, and all heights are shares of the key's
    // height. The same code thus fits both keys: the title is about 24 high on DOUBLE (47) and
    // about 35 on TAKE (68).
    Clip& key = addKey(message, name, area, face);
    const double height = area.height;
    key.addPicture(picture, Rect::around({40, height / 2}, 0.8 * height, 0.8 * height));
    key.addText(title, {70, 0.12 * height, 150, 0.5 * height}, headingStyle(Font::Display, 0.52 * height, white));
    key.addText(smallPrint, {70, 0.62 * height, 150, 0.26 * height}, captionStyle(white, Align::Centre, 12));
}

// Frame 1 adds nothing and serves as the resting state; going to "open" plays the entrance once
// and stops on its last frame. The pivot is set to the centre so that the zoom grows from the
// middle instead of from a corner.
void addEntrance(Clip& message) {
    constexpr int frames = framesIn(2500ms);
    message.pivot = messageArea.centre();
    message.addFrame();
    message.addScene({.label = "open", .frames = 8, .ending = Ending::Stop}, [](Clip& scene) {
        Clip& coins = addFlourish(scene, frames);
        // The mask ends at 103 + 4 + 118 = 225, the top edge of `winArea`, so coins never fall
        // across the amount or the keys.
        coins.mask = Rect{messageArea.x + 4, messageArea.y + 4, messageArea.width - 8, 118};
        addShower(coins, *coins.mask, "common/coin", 9, 30);
        scene.animate([&scene](int step) {
            // The fade counts from step -1, so the message is already faintly visible on its first
            // step, and it is fully opaque by step 3 while the zoom runs on to step 7.
            scene.pose = {.zoom = 0.7 + 0.3 * overshoot(progress(step, 0, 7)), .alpha = progress(step, -1, 3)};
        });
    });
}

void addMessage(Clip& page) {
    Clip& message = page.addClip("message_mc");
    message.extent = messageArea;
    message.addPicture("cards_bonus/win_plate", messageArea);
    addWell(message, winArea, housePalette);
    message.addField("win_txt", winArea.inset(8, 3), {.font = Font::Slab, .size = 38, .fill = goldPaint});
    addChoiceKey(message, "double_mc", doubleArea, redPaint, "cards/pair", "DOUBLE", "OR LOSE IT ON A CARD");
    addChoiceKey(message, "close_mc", takeArea, greenPaint, "common/coins", "TAKE", "KEEP YOUR WIN");
    addEntrance(message);
}

void addBackKey(Clip& page) {
    Clip& key = addKey(page, "back_btn_mc", backArea, amberPaint);
    key.addPicture("lobby/arrow_left", {7, 9.5, 22, 22});
    key.addText("BACK", {28, 6, 50, 29}, headingStyle(Font::Display, 24, white));
}

}  // namespace

// The order of the calls is the stacking order: the round must follow the tickets to veil them,
// and the message comes last to lie over everything. The mask matters too, as cards are dealt from
// a point above the page's top edge.
void buildCardsBonus(Clip& page) {
    page.extent = page.mask = pageArea;
    page.addPicture("cards_bonus/booth", boothArea);
    addTable(page);
    addPromptLine(page, promptArea);
    for (int kind = 0; kind < kindCount; ++kind) addTicket(page, kind);
    addMultipliers(page);
    addRound(page);
    addBackKey(page);
    addBalanceReadout(page, balanceArea);
    // Sits at the first card's place, so cards can be laid out in whole steps of `cardPitch` from
    // 0, 0.
    page.addClip("cards_layer_mc", firstCard);
    addMessage(page);
}

}  // namespace sarvento
