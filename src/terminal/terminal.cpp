/*
 * Holds the player's balance, payout budget, VIP status and bonus tickets, and keeps them in one
 * text with '#' between the fields. The constructor reads that text field by field, and onSave
 * writes it whole and passes it to the save callback. Stakes and wins move both the balance and
 * the budget, and setCredits saves when the balance changes.
 */
#include "terminal/terminal.h"

#include <algorithm>
#include <utility>

#include "terminal/number_text.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

// The order of the fields in the saved text. onSave writes them by hand in this same order, so the
// two must change together.
enum Field : std::size_t { Balance, Budget, CardsBonusRecord, VipStatus, VipStatusTime, AllinCounter, FieldCount };

std::vector<std::string_view> fieldsOf(const std::optional<std::string>& terminalData) {
    auto fields = splitFields(terminalData ? *terminalData : std::string_view(), '#');
    // Missing fields become empty, which read as no number and leave the defaults standing; extra
    // ones are dropped.
    fields.resize(FieldCount);
    return fields;
}

std::optional<std::int64_t> readBetween(std::string_view field, std::int64_t low, std::int64_t high = largestNumber) {
    const auto number = readInteger(field);
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

/// Stops at the largest number that will be read back, so that growing past it never costs the whole amount.
std::int64_t storable(std::int64_t number) {
    return std::min(number, largestNumber);
}

}  // namespace

Terminal::Terminal(const std::optional<std::string>& terminalData, SaveCallback saveData)
    : Terminal(fieldsOf(terminalData), std::move(saveData)) {}

Terminal::Terminal(const std::vector<std::string_view>& fields, SaveCallback saveData)
    : cardsBonusProperties([this] { onSave(); }, fields[CardsBonusRecord]), saveData_(std::move(saveData)) {
    credits_ = readBetween(fields[Balance], 0).value_or(credits_);
    maxWin = readReal(fields[Budget]).value_or(maxWin);
    vipStatus = static_cast<int>(readBetween(fields[VipStatus], 0, Common::goldCardStatus).value_or(vipStatus));
    vipStatusTime = readInteger(fields[VipStatusTime]).value_or(vipStatusTime);
    allinCounter = readBetween(fields[AllinCounter], 0).value_or(allinCounter);
}

void Terminal::setCredits(Tenths credits) {
    credits = storable(credits);
    if (std::exchange(credits_, credits) != credits) onSave();
}

void Terminal::takeStake(Credits stake) {
    // The budget moves before setCredits, which may save at once and would otherwise write the old
    // budget beside the new balance.
    maxWin += static_cast<double>(stake * denomination) * percentage / 100;
    setCredits(credits_ - stake * denomination);
}

void Terminal::payWin(Credits win) {
    maxWin -= static_cast<double>(win * denomination);
    setCredits(credits_ + win * denomination);
}

int Terminal::currentStatus() const {
    if (vipStatus == Common::noVIPStatus || vipStatusTime <= 0) return Common::noVIPStatus;
    const ServerTime now = SyncTimer::sharedInstance().time();
    // The last second counts: a status from time 1000 holds up to and including 605800. While the
    // server time is unknown, no status holds.
    return now > 0 && now <= vipStatusTime + Common::vipTime ? vipStatus : Common::noVIPStatus;
}

Tenths Terminal::pendingWins() const {
    Credits pending = 0;
    for (const GameRecord* record : gameRecords_) pending += record->pendingWin();
    return pending * denomination;
}

void Terminal::onSave() {
    const Tenths pending = pendingWins();
    NumberWriter writer;
    // Wins not yet taken are written as if already paid, so a reload does not lose them. A balance
    // of 500, a budget of 200 and 30 pending, all in tenths, give "530#170".
    writer.integer(storable(credits_ + pending)).put('#').real(maxWin - static_cast<double>(pending));
    cardsBonusProperties.writeTo(writer.put('#'));
    for (const std::int64_t field : {std::int64_t{vipStatus}, vipStatusTime, storable(allinCounter)}) {
        writer.put('#').integer(field);
    }
    saveData_(std::string(writer.text()));
}

}  // namespace sarvento
