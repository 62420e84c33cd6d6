/*
 * Gives the parts of the page access to the same round and record, and helpers for timers, input
 * blocks and slides. Names pass through titled on their way to the holder, so callers use the bare
 * action and must repeat it to end an interval or lift a block. A slide runs on these interval
 * helpers and removes its own interval.
 */
#include "slots/engine/page/slot_part.h"

namespace sarvento {
namespace {

constexpr Millis slideTickLength = 20ms;

}  // namespace

SlotPart::SlotPart(GameClient& holder, Clip& page, SlotRound& round)
    : holder(holder), page(page), round(round), game(round.record()), config(round.config()), dashboard(page, round) {}

void SlotPart::addTimeout(std::string_view action, Millis delay, Callback callback) const {
    holder.intervalsHolder().addTimeout(titled(action), delay, std::move(callback));
}

void SlotPart::addInterval(std::string_view action, Millis delay, Callback callback) const {
    holder.intervalsHolder().addInterval(titled(action), delay, std::move(callback));
}

void SlotPart::removeInterval(std::string_view action) const {
    holder.intervalsHolder().removeInterval(titled(action));
}

void SlotPart::block(std::string_view action) const {
    holder.inputInterface().setCtrlBlocking(titled(action), true);
}

void SlotPart::unblock(std::string_view action) const {
    holder.inputInterface().setCtrlBlocking(titled(action), false);
}

void SlotPart::slide(std::string_view action, int ticks, double distance, std::function<void(double)> place,
                     Callback onEnd) const {
    // Placed at once, so that nothing shows at its resting place before the first tick.
    place(distance);
    addInterval(action, slideTickLength,
                [this, action = std::string(action), ticks, distance, place = std::move(place),
                 onEnd = std::move(onEnd), tick = 0]() mutable {
                    // Over 12 ticks, a distance of 600 gives 550, 500 and so on down to 0; the
                    // thirteenth tick ends the slide.
                    if (++tick <= ticks) return place(roundHalfUp(distance * (ticks - tick) / ticks));
                    removeInterval(action);
                    onEnd();
                });
}

}  // namespace sarvento
