/*
 * Keeps a copy of balance, pending win, budget and tickets, and compares it with the terminal
 * after each event of the loop. The difference must be explained by the page on show: a stake, a
 * win, a card or a gamble, or by a bonus announced beforehand. The copy is then replaced, and the
 * string in the device's database is checked against the new one. A broken rule throws with the
 * rule as its text, and features reached along the way are noted by name.
 */
#include "soak/auditor.h"

#include <stdexcept>
#include <utility>

#include "app/sarvento_android.h"
#include "bonus/cards_bonus.h"
#include "bonus/gamble_bonus.h"
#include "terminal/number_text.h"

namespace sarvento {
namespace {

void require(bool condition, const char* rule) {
    if (!condition) throw std::runtime_error(rule);
}

/// Allows for the rounding of budgets too large for a double to hold to the tenth.
bool isNear(double a, double b, double scale) {
    // The margin grows with the budget: at 1e14 it is 1, at 900000 less than a millionth.
    return std::abs(a - b) <= std::abs(scale) * 1e-14;
}

template <typename Page>
const Page* shown(GameClient& host) {
    return dynamic_cast<const Page*>(host.pageLoader().currentPage());
}

bool isCardWin(Tenths win) {
    return std::ranges::any_of(Common::cardsBonusMultiplier, [win](Tenths multiplier) {
        // The remainder is tested first, because the division would cut off a fraction and could
        // then match a card by chance.
        const Tenths unit = multiplier * Terminal::denomination;
        return win % unit == 0 && std::ranges::count(CardsBonus::cardsWins, win / unit) > 0;
    });
}

}  // namespace

// The members are set up in the order of their declaration: the books need the host, and the first
// books are a copy of the books. Moving the declarations would break this.
Auditor::Auditor(VirtualDevice& device, GameClient& host, std::set<std::string>& sights)
    : device_(device),
      host_(host),
      sights_(sights),
      books_(readBooks()),
      firstStoredString_(device.database.values[SarventoAndroid::TERMINAL_DATA_PROPERTY]),
      firstBooks_(books_) {
    // The loop keeps a pointer to this object, so the auditor has to stay where it is for as long
    // as events may run.
    device.loop.afterEveryEvent([this] { audit(); });
}

Auditor::Books Auditor::readBooks() const {
    const Terminal& terminal = host_.terminal();
    return {terminal.credits(), terminal.pendingWins(), terminal.maxWin, terminal.cardsBonusProperties.toString()};
}

void Auditor::audit() {
    Books now = readBooks();
    auditBalance(now);
    auditPendingWin(now);
    // The two checks above need the books from before the event, the two below those from after
    // it.
    books_ = std::move(now);
    auditStoredString();
    noteFreeGames();
}

/// Every change of the balance is a stake, a win out of the budget, a card paid for with a ticket, or a bonus.
void Auditor::auditBalance(const Books& now) {
    // The bonus due is cleared as it is read, so it can explain the change of one event only.
    const Tenths gain = now.credits - books_.credits - std::exchange(bonusDue_, 0) * Terminal::denomination;
    const auto budgetMovedBy = [&](double share) {
        // Money moves the opposite way in the budget. A stake of 90 is a gain of -90 and adds 85.5
        // at 95 %, while a win of 200 takes 200 out at 100 %.
        return isNear(now.budget - books_.budget, share * static_cast<double>(-gain) / 100, books_.budget);
    };
    const auto* slotGame = shown<SlotGame>(host_);
    require(now.credits >= 0, "the balance is never negative");
    if (gain == 0) return require(now.budget == books_.budget, "the budget moves only with the balance");

    if (shown<CardsBonus>(host_) != nullptr) {
        sights_.insert("card bonus");
        require(isCardWin(gain) && budgetMovedBy(0), "a card pays its value, outside the budget");
        return require(now.tickets != books_.tickets, "a card costs a ticket");
    }
    require(budgetMovedBy(gain < 0 ? 95 : 100), "the budget gets 95 % of a stake and pays all of a win");
    if (shown<GambleBonus>(host_) != nullptr) {
        sights_.insert("gamble bonus");
        return require(gain < 0 || now.budget >= 0, "no gamble wins beyond the budget");
    }
    require(slotGame != nullptr, "the lobby moves no money");
    const Tenths stake = Terminal::denomination * slotGame->record().lines * slotGame->record().betPerLine;
    // A stake may be taken only when no win was waiting, and a win must be paid whole, leaving
    // nothing pending.
    require(gain < 0 ? gain == -stake && books_.pending == 0 : gain == books_.pending && now.pending == 0,
            "a game takes just its stake, and pays just its pending win");
}

void Auditor::auditPendingWin(const Books& now) const {
    if (now.pending > books_.pending) {
        require(static_cast<double>(now.pending) <= now.budget, "no win exceeds the budget");
    }
    // A pending win that shrinks while the balance grows was paid out, which the check of the
    // balance covers.
    if (now.pending >= books_.pending || now.credits > books_.credits) return;
    const auto* slotGame = shown<SlotGame>(host_);
    require(slotGame != nullptr && slotGame->gameStatus() == GameStatus::Gamble, "only the gamble loses a pending win");
}

void Auditor::auditStoredString() const {
    const std::string& stored = device_.database.values[SarventoAndroid::TERMINAL_DATA_PROPERTY];
    // Nothing has to be stored until the run changes something. Once the string, the wealth or the
    // tickets differ from the start, the string must match the books.
    if (stored == firstStoredString_ && wealth() == firstBooks_.credits && books_.tickets == firstBooks_.tickets) {
        return;
    }
    const auto fields = splitFields(stored, '#');
    require(readInteger(fields.at(0)) == wealth(), "the stored balance holds every pending win");
    // A pending win is stored as if already paid. With a balance of 1000, a budget of 5000 and 200
    // pending, the string holds 1200 and 4800.
    require(readReal(fields.at(1)) == books_.budget - static_cast<double>(books_.pending),
            "the stored budget is current");
    require(fields.at(2) == books_.tickets, "the stored tickets are current");
}

void Auditor::noteFreeGames() {
    const auto* slotGame = shown<SlotGame>(host_);
    if (slotGame == nullptr) return;
    const SlotProperties& record = slotGame->record();
    const SlotConfig& config = record.rules.config();
    const bool hasFreeGames = config.hasFreeGames();
    // Both numbers are 0 outside a series, which must not pass for its last game.
    const bool isLastFreeGame = record.freeGame > 0 && record.freeGame == record.freeGames;
    if (hasFreeGames ? isLastFreeGame : record.paid() > 0) sights_.insert(config.title);
}

}  // namespace sarvento
