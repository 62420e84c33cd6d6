/*
 * Builds the clips of the card game: the large card that turns over, the row of past cards, the
 * two colour keys and the marker round a choice. They are tied together by the order of the suits,
 * which gives both the picture of a card and the frame that shows it. The history is filled in
 * separately, by finding its icons again under the names they were given.
 */
#include "movie/playing_cards.h"

#include <array>

#include "movie/motion.h"
#include "movie/widgets.h"

namespace sarvento {
namespace {

// Frames are added in this order, and `showCardHistory` relies on its agreeing with the values of
// `Card`.
constexpr std::array allCards{Card::Diamonds, Card::Hearts, Card::Clubs, Card::Spades};
constexpr Rect iconArea{0, 0, 30, 38};
// Leaves a gap of 5 between icons 30 wide.
constexpr double iconPitch = 35;
constexpr BoxStyle cardboard{.fill = {white, rgb(0xe4dcc8)}, .radius = 4, .border = ink, .borderWidth = 1};

std::string iconName(std::size_t index) {
    return "card_icon_" + std::to_string(index);
}

void addRestlessBack(Clip& card, Rect area) {
    constexpr int frames = 24;
    Clip& back = addLoop(card, frames);
    // The back lies still until the clip is played, and the glitter shows only while it is
    // playing.
    back.stop();
    Graphic& picture = back.addPicture("cards/back", area);
    // The closures keep references to the picture and the glitter, so these must live as long as
    // the clip that animates them.
    back.animate([&picture](int step) {
        picture.pose = {.offset = {0, -3 * wave(step, frames / 2.0)}, .rotation = 2.5 * swing(step, frames)};
    });
    Clip& glitter = addFollower(back, back, frames);
    addSparkles(glitter, area.inset(14), 3, frames);
    back.animate([&back, &glitter](int /*step*/) { glitter.visible = back.isPlaying(); });
}

void addTurningFace(Clip& card, Rect area, Card face) {
    constexpr int frames = 7;
    Clip& turn = addOneShot(card, frames);
    Graphic& back = turn.addPicture("cards/back", area);
    Graphic& front = turn.addPicture(suitPicture(face) + "_ace", area);
    turn.animate([&back, &front](int step) {
        // Counts from step + 1, so that step 6, the last of the seven, is a complete turn.
        const double turned = (step + 1.0) / frames;
        const double facing = swing(turned - 0.5, 2);
        const double lift = 1 + 0.08 * wave(turned, 1);
        // The sign of `facing` picks the side. The other side is squeezed to no width, so the two
        // are never seen together.
        back.pose = {.zoom = lift, .stretchX = std::max(-facing, 0.0)};
        front.pose = {.zoom = lift, .stretchX = std::max(facing, 0.0)};
    });
}

}  // namespace

std::string suitPicture(Card card) {
    // Indexed by the value of `Card`, so the names must keep the order of that enum.
    constexpr std::array names{"cards/diamonds", "cards/hearts", "cards/clubs", "cards/spades"};
    return names[static_cast<int>(card)];
}

void addGambleCard(Clip& parent, Rect area) {
    Clip& card = parent.addClip("card_mc");
    card.addFrame([area](Clip& frame) { addRestlessBack(frame, area); });
    // The back is the first frame, and the faces follow it in the order of `allCards`.
    for (const Card face : allCards) card.addFrame([area, face](Clip& frame) { addTurningFace(frame, area, face); });
}

void addCardHistory(Clip& parent, Point topLeft, int count) {
    for (int i = 0; i < count; ++i) {
        Clip& icon = parent.addClip(iconName(i), topLeft + Point{iconPitch * i, 0});
        // Belongs to the icon and not to one of its frames, so the four suits share it.
        icon.addBox(iconArea, cardboard);
        for (const Card card : allCards) {
            icon.addFrame(
                [card](Clip& frame) { frame.addPicture(suitPicture(card), Rect::around(iconArea.centre(), 26, 26)); });
        }
    }
}

void showCardHistory(const Clip& parent, std::span<const Card> cards) {
    // The frames are counted from 1, hence the + 1. There must be an icon for each card given;
    // icons beyond the last card keep what they show.
    for (std::size_t i = 0; i < cards.size(); ++i) parent.clip(iconName(i)).gotoAndStop(static_cast<int>(cards[i]) + 1);
}

void addColourKey(Clip& parent, const std::string& name, Rect area, CardColour colour) {
    const bool red = colour == CardColour::Red;
    Clip& key = addKey(parent, name, area, red ? redPaint : blackPaint);
    // With a height of 100, the suits are 34 wide and centred 17 to either side of the middle, so
    // they just touch. The plate behind them is 82 by 40, and the word starts below it at 56.
    const double suit = area.height * 0.34;
    const Point middle{area.width / 2, area.height * 0.33};
    BoxStyle plate = cardboard;
    plate.radius = 10;
    key.addBox(Rect::around(middle, 2 * suit + 14, suit + 6), plate);
    key.addPicture(suitPicture(red ? Card::Hearts : Card::Spades),
                   Rect::around(middle - Point{suit / 2, 0}, suit, suit));
    key.addPicture(suitPicture(red ? Card::Diamonds : Card::Clubs),
                   Rect::around(middle + Point{suit / 2, 0}, suit, suit));
    key.addText(red ? "RED" : "BLACK", {8, area.height * 0.56, area.width - 16, area.height * 0.36},
                headingStyle(Font::Display, area.height * 0.36, white));
}

void addChoiceMarker(Clip& parent, const std::string& name, Rect area) {
    Clip& marker = parent.addClip(name);
    // A negative inset grows the area. This wide, faint border lies under the sharp one and makes
    // it glow.
    marker.addBox(area.inset(-9), {.radius = 20, .border = rgb(0xffe14d, 0.35), .borderWidth = 10});
    marker.addBox(area.inset(-5), {.radius = 16, .border = rgb(0xfff6b0), .borderWidth = 4});
    marker.visible = false;
}

}  // namespace sarvento
