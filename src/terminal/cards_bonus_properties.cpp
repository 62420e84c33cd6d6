/*
 * Stores the ticket counts and the free ticket's start time as four integers with commas between
 * them, and works out the countdown from that time. Setting the time saves through the handler,
 * but changing a public ticket count does not.
 */
#include "terminal/cards_bonus_properties.h"

#include <algorithm>

#include "terminal/common.h"
#include "terminal/number_text.h"

namespace sarvento {

CardsBonusProperties::CardsBonusProperties(Callback saveHandler, std::string_view text)
    : saveHandler_(std::move(saveHandler)) {
    const auto parts = splitFields(text, ',');
    if (parts.size() != 4) return;
    const std::int64_t bronze = readInteger(parts[0]).value_or(-1);
    const std::int64_t silver = readInteger(parts[1]).value_or(-1);
    const std::int64_t gold = readInteger(parts[2]).value_or(-1);
    const auto time = readInteger(parts[3]);
    // Checked before anything is stored, so "5,2,x,-1" gives no tickets at all, not five bronze
    // ones.
    if (std::min({bronze, silver, gold}) < 0 || !time || *time < -1) return;
    bronzeTicketsCount = bronze;
    silverTicketsCount = silver;
    goldTicketsCount = gold;
    lastFreeTicketTime_ = *time;
}

void CardsBonusProperties::setLastFreeTicketTime(ServerTime time) {
    // A time below -1 would not be read back, and would take the tickets with it.
    lastFreeTicketTime_ = std::clamp<ServerTime>(time, -1, largestNumber);
    saveHandler_();
}

std::int64_t CardsBonusProperties::tickFreeTicketClock(ServerTime now) {
    if (now > 0 && (lastFreeTicketTime_ <= 0 || now < lastFreeTicketTime_)) setLastFreeTicketTime(now);
    if (now == 0 || lastFreeTicketTime_ >= now) return noClock;
    // With the interval at 14400, a clock started at 1000 has 10000 seconds left at 5400. Once the
    // interval has passed, the result stays at 0.
    return std::max<std::int64_t>(lastFreeTicketTime_ + Common::bonusInterval() - now, 0);
}

std::string CardsBonusProperties::toString() const {
    NumberWriter writer;
    writeTo(writer);
    return std::string(writer.text());
}

void CardsBonusProperties::writeTo(NumberWriter& writer) const {
    writer.integer(bronzeTicketsCount).put(',').integer(silverTicketsCount).put(',');
    writer.integer(goldTicketsCount).put(',').integer(lastFreeTicketTime_);
}

}  // namespace sarvento
