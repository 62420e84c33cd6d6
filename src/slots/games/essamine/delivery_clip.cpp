#include "slots/games/essamine/delivery_clip.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/layout.h"
#include "slots/games/essamine/angel.h"
#include "slots/games/essamine/heart_flights.h"

namespace sarvento {
namespace {

/// Beyond these the angel is off the page, wings and all.
constexpr double rightEdge = pageArea.width + 60;
constexpr double leftEdge = -130;
constexpr double topEdge = -70;
/// Small enough to hover at the last reel with his wings on the page.
constexpr double flyingScale = 0.75;
/// As long as the shortest way out.
constexpr int burstFrames = 10;

/// One cell's flight, in steps from its first frame: in from the right, a hover with a wave, and away to the left.
class Route {
public:
    explicit Route(int cell)
        : target(cellArea(reelOf(cell), rowOf(cell)).centre()),
          arrival(heartAnimtionMiddleFrame[cell] - heartAnimtionStartFrame[cell]),
          end(heartAnimtionEndFrame[cell] - heartAnimtionStartFrame[cell]),
          departure_(arrival + (end - arrival) * 0.35) {}

    Point at(double step) const { return step <= arrival ? approach(step) : retreat(step); }
    /// He leans into his speed.
    double lean(double step) const { return std::max(0.7 * (at(step + 0.5) - at(step - 0.5)).x, -24.0); }

    const Point target;
    const int arrival;
    const int end;

private:
    /// The longer the way, the wider his arc: under the cells of the top row, where there is no room above, and over
    /// the others.
    Point approach(double step) const {
        const double left = std::pow(1 - progress(step, 0, arrival), 1.5);
        const double way = rightEdge - target.x;
        const double arc = way * (target.y < reelWindow.centre().y ? 0.2 : -0.14);
        return target + Point{way * left, arc * swing(left, 2)};
    }

    /// He rises a little, hovers, and gathers speed.
    Point retreat(double step) const {
        const Point aside = target + Point{-4, -8} * easeOut(progress(step, arrival, arrival + 6));
        const double gone = std::pow(progress(step, departure_, end), 1.8);
        const Point exit{leftEdge, std::max(topEdge, target.y - 220)};
        return {lerp(aside, exit, gone).x, lerp(aside, exit, gone * gone).y + 26 * wave(gone, 1)};
    }

    double departure_;
};

/// Sparks that stay where the angel has passed, sink and fade.
void addTrail(Clip& flight, const Route& route) {
    constexpr int life = 10;
    for (int born = 1; born + life <= route.end; ++born) {
        const Point at = route.at(born) + Point{60, 60 * jitter(born, 1) - 40} * flyingScale;
        Graphic& spark = addParticle(flight, "common/spark", at);
        flight.animate([born, &spark](int step) {
            const double age = progress(step, born, born + life);
            spark.pose = {.offset = {0, 24 * age}, .zoom = step > born ? 1.1 * (1 - age) : 0, .rotation = 120 * age};
        });
    }
}

double burstAge(const Route& route, int step) {
    return progress(step, route.arrival, route.arrival + burstFrames);
}

double burstAlpha(double age) {
    return age > 0 ? 1 - age * age * age : 0;
}

/// A flash, and a postmark that spreads from the cell.
void addFlash(Clip& flight, const Route& route) {
    Graphic& flash = addGlow(flight, Rect::around(route.target, 170, 170));
    Graphic& postmark = flight.addPicture("essamine/postmark", Rect::around(route.target, slotWidth, slotHeight));
    flight.animate([route, &flash, &postmark](int step) {
        const double age = burstAge(route, step);
        flash.pose.alpha = burstAlpha(age) * (1 - age);
        postmark.pose = {.zoom = 0.6 + easeOut(age), .rotation = 40 * age, .alpha = flash.pose.alpha * 1.6};
    });
}

void addLittleHearts(Clip& flight, const Route& route) {
    constexpr int count = 12;
    for (int i = 0; i < count; ++i) {
        const bool large = i % 2 == 0;
        const Point reach = Matrix::rotation(360.0 * i / count) * Point{0, large ? -92.0 : -70.0};
        Graphic& heart = addParticle(flight, "essamine/little_heart", route.target);
        flight.animate([=, &heart](int step) {
            const double age = burstAge(route, step);
            heart.pose = {.offset = reach * (0.2 + 0.8 * easeOut(age)) + Point{0, 14 * age * age},
                          .zoom = large ? 1 : 0.65,
                          .rotation = 0.4 * reach.x * age,
                          .alpha = burstAlpha(age)};
        });
    }
}

void addFlight(Clip& flight, const Route& route) {
    addTrail(flight, route);
    addFlash(flight, route);
    addLittleHearts(flight, route);
    const Angel angel(flight);
    angel.clip().scaleX = angel.clip().scaleY = flyingScale;
    flight.animate([route, angel](int step) {
        angel.clip().visible = step > 0 && step < route.end;
        angel.clip().moveTo(route.at(step));
        angel.clip().pose.rotation = route.lean(step);
        angel.fly(step, progress(step, route.arrival, route.arrival + 3));
    });
}

}  // namespace

void addDeliveries(Clip& page) {
    Clip& sky = page.addClip("bonus_animation_mc");
    sky.mask = pageArea;
    Clip& flights = sky.addClip("animation_mc");
    for (int row = 0; row < rowCount; ++row) {
        for (int reel = reelCount - 1; reel >= 0; --reel) {
            const Route route(cellAt(reel, row));
            flights.addScene({.frames = route.end + 1}, [route](Clip& flight) { addFlight(flight, route); });
        }
    }
}

}  // namespace sarvento
