#pragma once

#include <string>
#include <string_view>

#include "runtime/types.h"
#include "terminal/money.h"
#include "terminal/number_text.h"

namespace sarvento {

/// The tickets of the card bonus, and the clock of its free ticket.
class CardsBonusProperties {
public:
    /// What `tickFreeTicketClock` gives when it has no countdown to give.
    static constexpr std::int64_t noClock = -1;

    /// `text` is what `toString` wrote; anything else gives no tickets and no clock.
    CardsBonusProperties(Callback saveHandler, std::string_view text);

    std::int64_t bronzeTicketsCount = 0;
    std::int64_t silverTicketsCount = 0;
    std::int64_t goldTicketsCount = 0;

    ServerTime lastFreeTicketTime() const { return lastFreeTicketTime_; }
    /// Always saves.
    void setLastFreeTicketTime(ServerTime time);

    /// Starts the clock if it never ran or runs from the future, and gives the seconds until the free ticket is ready:
    /// 0 when it is, `noClock` while no time is known and in the second in which the clock starts.
    std::int64_t tickFreeTicketClock(ServerTime now);

    std::string toString() const;
    /// The same text, written after what `writer` holds.
    void writeTo(NumberWriter& writer) const;

private:
    ServerTime lastFreeTicketTime_ = -1;
    Callback saveHandler_;
};

}  // namespace sarvento
