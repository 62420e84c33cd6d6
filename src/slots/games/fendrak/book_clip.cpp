// The book that names the special symbol, and the banner on whose lectern it opens.

#include "movie/motion.h"
#include "slots/engine/cabinet/banner.h"
#include "slots/games/fendrak/book_timings.h"
#include "slots/games/fendrak/fendrak_clips.h"
#include "slots/games/fendrak/turning_leaf.h"

namespace sarvento {
namespace {

// About the middle of the spine.
constexpr Rect spread = Rect::around({}, 300, 156);
constexpr Rect rightHalf{0, spread.y, spread.width / 2, spread.height};
constexpr Rect symbolPlace = Rect::around({74, -1}, 116, 116);
constexpr Rect wordsPlace = Rect::around({-74, -2}, 114, 124);

constexpr Rect stage = reelWindow.inset(14, 7);
constexpr Point onLectern{stage.centre().x, 200};
/// Aside the book takes the badge's place, a little taller than the badge and still clear of the top edge. It is drawn
/// wider than it is, which fills that place and makes its figures easier to read.
constexpr Rect asidePlace = rightBadgeArea.inset(0, -3);
constexpr Point aside = asidePlace.centre();
constexpr Point asideScale{asidePlace.width / spread.width, asidePlace.height / spread.height};

// From the choice on: the book shows it for a while, and has come to rest before the prompt.
constexpr int flightStart = 30;
constexpr int choiceFrames = framesIn(waitBonusTimeout) - 6;

constexpr int glitterFrames = 25;
constexpr Color sepia = rgb(0x3a1808);

/// Every symbol but the book can be the special one.
int choicesOf(const SlotTheme& theme) {
    return theme.config.bonusSlotIndex;
}

/// Holds each symbol, in its marked form, for `frames` frames.
Clip& addChoices(Clip& parent, const std::string& name, const SlotTheme& theme, Rect area, int frames = 1) {
    Clip& choices = parent.addClip(name);
    for (Symbol symbol = 0; symbol < choicesOf(theme); ++symbol) {
        choices.addScene({.frames = frames}, [=, &theme](Clip& scene) { addMarkedSymbol(scene, theme, symbol, area); });
    }
    return choices;
}

std::vector<TurningLeaf> leavesOfBook() {
    std::vector<TurningLeaf> leaves{{"fendrak/cover", "fendrak/board", rightHalf, bookLandsStep + 1, leafTurnSteps}};
    for (int leaf = 0; leaf < turningLeaves; ++leaf) {
        TurningLeaf paper{"fendrak/circle_leaf", "fendrak/recipe_leaf", rightHalf,
                          leafStartStep(leaf),   leafTurnSteps,         0.3};
        if (leaf % 2 == 1) std::swap(paper.front, paper.back);
        leaves.push_back(paper);
    }
    leaves.back().back = "fendrak/blank_leaf";
    return leaves;
}

/// The book drops on to the lectern, and slides to the right as its cover swings open.
void addOpening(Clip& scene) {
    Clip& book = scene.addClip({}, onLectern);
    book.pivot = rightHalf.centre();
    book.addPicture("fendrak/board", rightHalf);
    book.addPicture("fendrak/mark", symbolPlace);
    addTurningLeaves(scene, book, leavesOfBook());
    scene.animate([&book](int step) {
        const double height = 1 - std::pow(progress(step, 0, bookLandsStep), 2);
        const double closed = 1 - easeInOut(progress(step, bookLandsStep + 1, bookLandsStep + leafTurnSteps));
        book.pose = {.offset = {-book.pivot.x * closed, 0}, .zoom = 1 + 0.6 * height, .rotation = -9 * height};
    });
}

/// A frame for each symbol, and after those a loop through them all that is slow enough for the eye.
void addCyclingSymbols(Clip& scene, const SlotTheme& theme) {
    constexpr int framesEach = framesIn(cyclingSymbolLength);
    Clip& symbols = addChoices(scene, "bonus_sym_mc", theme, symbolPlace);
    symbols.moveTo(onLectern);
    symbols.addScene({.frames = framesEach * choicesOf(theme), .ending = Ending::Loop}, [&theme](Clip& cycle) {
        Clip& shown = addChoices(cycle, {}, theme, symbolPlace);
        cycle.animate([&shown](int step) {
            shown.gotoAndStop(step / framesEach + 1);
            shown.pose.brightness = 1.18 - 0.06 * (step % framesEach);
        });
    });
}

void addOpenBook(Clip& scene, const SlotTheme& theme) {
    Clip& book = scene.addClip({}, onLectern);
    book.addPicture("fendrak/spread", spread);
    book.addText("The book\nchooses your\nspecial\nsymbol", wordsPlace,
                 {.font = theme.font, .size = 20, .fill = sepia});
    addCyclingSymbols(scene, theme);
    addSparkles(addLoop(scene, glitterFrames, onLectern), symbolPlace.inset(-8), 6, glitterFrames);
}

Clip& addChosenPages(Clip& scene, const SlotTheme& theme) {
    Clip& book = scene.addClip("book_mc");
    book.addPicture("fendrak/spread", spread);
    addChoices(book, "bonus_sym_mc", theme, symbolPlace, framesPerAsideSymbol).pivot = symbolPlace.centre();
    book.addField("book_txt", wordsPlace.inset(2, 0), amountStyle(32, sepia, Align::Left));
    return book;
}

/// `flight` runs from 0, on the lectern, to 1, aside.
void placeInFlight(Clip& book, double flight) {
    const Point size = lerp({1, 1}, asideScale, flight);
    book.moveTo(lerp(onLectern, aside, flight) + Point{40, 24} * wave(flight, 1));
    // At rest it is scaled and not posed, so that its small figures are sharp.
    book.scaleX = flight < 1 ? 1 : size.x;
    book.scaleY = flight < 1 ? 1 : size.y;
    book.pose = {.stretchX = size.x / book.scaleX, .stretchY = size.y / book.scaleY, .rotation = -12 * wave(flight, 1)};
    // The symbol stays square, and grows to the height of its page.
    Pose& symbol = book.clip("bonus_sym_mc").pose;
    symbol.stretchY = 1 + 0.18 * flight;
    symbol.stretchX = symbol.stretchY * size.y / size.x;
}

/// The chosen symbol bursts out of the page, and then the book flies aside.
void addChoice(Clip& scene, const SlotTheme& theme) {
    constexpr int burstSteps = 16;
    Clip& book = addChosenPages(scene, theme);
    Graphic& ring = book.addPicture("fendrak/circle", symbolPlace.inset(-52));
    scene.animate([&book, &ring](int step) {
        const double burst = progress(step, 0, burstSteps);
        ring.pose = {.zoom = 0.5 + easeOut(burst), .rotation = 50 * burst, .alpha = 1 - burst};
        book.clip("bonus_sym_mc").pose = {.zoom = 1 + 0.25 * wave(easeOut(burst), 1), .brightness = 2 - easeOut(burst)};
        placeInFlight(book, easeInOut(progress(step, flightStart, choiceFrames - 1)));
    });
}

}  // namespace

void addBook(Clip& page, const SlotTheme& theme) {
    Clip& book = page.addClip("bonus_book_mc");
    book.addScene({.frames = bookOpenedFrame - 1}, addOpening);
    book.addFrame([&theme](Clip& scene) { addOpenBook(scene, theme); });
    book.addScene({.frames = choiceFrames, .ending = Ending::Stop}, [&theme](Clip& scene) { addChoice(scene, theme); });
    book.visible = false;
}

void addLecternBanner(Clip& frame, const SlotTheme& theme) {
    constexpr Rect lectern{onLectern.x - 250, onLectern.y - 94, 500, 250};
    constexpr Rect ledge{onLectern.x - 160, lectern.y + 170, 320, 23};
    addBannerStage(frame, theme, stage);
    frame.addPicture("fendrak/lectern", lectern);
    frame.addText("One symbol will expand and pay on every line", ledge, headingStyle(theme.font, 15, white));
    frame.addText(std::to_string(theme.config.freeGames.front()) + " FREE GAMES",
                  Rect::around({onLectern.x, stage.y + 25}, stage.width, 40),
                  headingStyle(theme.font, 40, theme.palette.heading));

    const Rect place = Rect::around(onLectern, 124, 124);
    Clip& special = addChoices(frame, "special_mc", theme, place);
    special.visible = false;
    for (const auto& [word, side] : {std::pair{"Special", -1}, std::pair{"symbol", 1}}) {
        special.addText(word, Rect::around(onLectern + Point{113.0 * side, 0}, 70, 30), headingStyle(theme.font, 20));
    }
}

void showOnLectern(const Clip& banner, Symbol symbol) {
    Clip& special = banner.clip("special_mc");
    special.visible = true;
    special.gotoAndStop(symbol + 1);
}

}  // namespace sarvento
