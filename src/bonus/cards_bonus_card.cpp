// One card of the card bonus: how it is dealt, and how it turns.

#include "bonus/bonus_clips.h"
#include "bonus/bonus_widgets.h"
#include "bonus/cards_bonus.h"
#include "bonus/cards_bonus_layout.h"
#include "movie/motion.h"

namespace sarvento {
namespace {

/// Where the cards come from, seen from the first card's place.
constexpr Point dealer{1.5 * cardPitch.width, -1.2 * cardPitch.height};
constexpr int flightFrames = 8;
constexpr int risingFrames = firstFaceUpFrame - cardTurnFrame;
constexpr int fallingFrames = 4;
constexpr int settlingFrames = 4;

void addDealtBack(Clip& card) {
    Clip& flight = addOneShot(card, flightFrames);
    Graphic& back = flight.addPicture("cards/back", cardArea);
    flight.animate([&card, &back](int step) {
        const double toGo = 1 - easeOut(progress(step, 0, flightFrames - 1));
        back.pose = {.offset = (dealer - Point{card.x, card.y}) * toGo, .zoom = 1 + 0.2 * toGo, .rotation = -80 * toGo};
    });
}

/// `upright` runs from 0, flat on the table, to 1, on its edge.
Pose turningPose(double upright, double tilt) {
    return {.offset = {0, -5 * upright},
            .zoom = 1 + 0.14 * upright,
            .stretchX = swing(1 - upright, 4),
            .rotation = tilt * upright,
            .brightness = 1 - 0.35 * upright};
}

void addRisingBack(Clip& card) {
    Graphic& back = card.addPicture("cards/back", cardArea);
    card.animate([&back](int step) { back.pose = turningPose((step + 1) / (risingFrames + 0.5), -4); });
}

Clip& addFace(Clip& card) {
    Clip& face = card.addClip("card_mc");
    face.pivot = cardArea.centre();
    Clip& values = face.addClip("multiplier_mc");
    for (const int win : CardsBonus::cardsWins) {
        values.addFrame([win](Clip& frame) { frame.addPicture("cards_bonus/face_" + std::to_string(win), cardArea); });
    }
    return face;
}

/// The picked card stays lit, and the others step back once they have shown their value.
void addFallingFace(Clip& card) {
    const bool picked = card.clip("picked_mc").visible;
    Clip& face = addFace(card);
    card.animate([&face, picked](int step) {
        face.pose = turningPose(1 - progress(step + 0.5, 0, fallingFrames - 0.5), 4);
        if (picked) return;
        const double settled = progress(step + 1, fallingFrames, fallingFrames + settlingFrames);
        face.pose.zoom -= 0.1 * settled;
        face.pose.brightness -= 0.42 * settled;
    });
    constexpr int glitterFrames = framesIn(3s);
    if (picked) addSparkles(addFlourish(card, glitterFrames), cardArea.inset(6), 5, 25);
}

}  // namespace

void buildCardsBonusCard(Clip& card) {
    card.extent = cardArea;
    addPressedLook(card);
    Clip& halo = card.addClip("picked_mc");
    halo.addPicture("cards_bonus/halo", cardArea.inset(-14));
    halo.visible = false;
    card.addFrame(addDealtBack);
    card.addScene({.frames = risingFrames}, addRisingBack);
    card.addScene({.frames = fallingFrames + settlingFrames, .ending = Ending::Stop}, addFallingFace);
}

}  // namespace sarvento
