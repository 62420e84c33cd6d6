#include "slots/engine/rules/slot_round.h"

namespace sarvento {
namespace {

constexpr int maxCandidates = 1001;

CellSet cellsOfRun(const PayLine& payLine, int length) {
    CellSet cells;
    for (int reel = 0; reel < length; ++reel) cells.set(cellAt(reel, payLine[reel]));
    return cells;
}

}  // namespace

SlotRound::SlotRound(SlotProperties& record, Terminal& terminal) : record_(record), terminal_(terminal) {}

// Bets

bool SlotRound::canAfford(int betPerLine, int lines) const {
    return Terminal::denomination * betPerLine * lines <= terminal_.credits();
}

/// The foot of the ladder is always there, affordable or not.
std::vector<int> SlotRound::affordableBets() const {
    const int cap = Common::vipMaxBet[terminal_.currentStatus()];
    std::vector<int> bets;
    for (const int bet : Common::tessaroBets) {
        if (bets.empty() || (bet <= cap && canAfford(bet, record_.lines))) bets.push_back(bet);
    }
    return bets;
}

void SlotRound::chooseEntryBet() {
    const double balance = static_cast<double>(terminal_.credits()) / Terminal::denomination;
    record_.betPerLine = Common::initTessaroBet(balance, record_.lines, Common::vipMaxBet[terminal_.currentStatus()]);
}

void SlotRound::setNextBet() {
    const std::vector<int> bets = affordableBets();
    // A bet left over from a VIP status that has ended counts as the foot of the ladder.
    const bool aboveCap = record_.betPerLine > Common::vipMaxBet[terminal_.currentStatus()];
    const auto next = std::ranges::upper_bound(bets, aboveCap ? bets.front() : record_.betPerLine);
    record_.betPerLine = next != bets.end() ? *next : bets.front();
}

void SlotRound::setMaxBet() {
    record_.betPerLine = affordableBets().back();
}

bool SlotRound::setLines(int lines) {
    if (!config().choosesLines || !canAfford(record_.betPerLine, lines)) return false;
    record_.lines = lines;
    return true;
}

// Spins

void SlotRound::bookSpin() {
    if (isFreeSpinDue()) {
        ++record_.freeGame;
        return;
    }
    terminal_.takeStake(totalBet());
    record_.isTaken = false;  // Only now: the save above must not count the last round's win a second time.
    record_.gamble = 0;
}

void SlotRound::getScrollingGameResult() {
    drawResult();

    const Credits total = totalWithScreen();
    const bool repeatsLastWin = !isFreeSpin() && total > 0 && total == record_.paid();
    record_.setPaid(total);
    if (repeatsLastWin) terminal_.onSave();  // The setter saw no change, but this win is new and pending.

    const int scatters = countOf(rules().scatterCells(record_.slots));
    const bool awards = scatters >= scattersToAward && (config().retriggers || !isFreeSpin());
    gamesAwarded_ = awards ? config().freeGames[scatters - scattersToAward] : 0;
    if (gamesAwarded_ > 0) award(gamesAwarded_);
}

void SlotRound::drawResult() {
    if (losesOutright()) return drawLosingScreen();
    for (int attempt = 0; attempt < maxCandidates; ++attempt) {
        drawCandidate();
        if (terminal_.budgetCovers(totalWithScreen())) return;
    }
    drawLosingScreen();
}

/// Only a paid spin loses outright. Most games draw the value that decides it on paid spins alone, so that a free spin
/// begins with its candidates.
bool SlotRound::losesOutright() const {
    const bool isPaidSpin = record_.freeGames == 0;
    if (!isPaidSpin && !config().drawsLossOnFreeSpins) return false;
    const double chance = Common::rand(config().resultSource);
    return isPaidSpin && chance < 1 - Terminal::percentage / config().losingDivisor;
}

void SlotRound::drawCandidate() {
    record_.slots = rules().getRandomSlots({record_.freeGames, config().resultSource});
}

void SlotRound::drawLosingScreen() {
    record_.slots = rules().getRandomNullSlots();
}

Credits SlotRound::unitWin() const {
    return Credits{record_.betPerLine} * (isFreeSpin() ? config().bonusMulti : 1);
}

Credits SlotRound::totalWithScreen() const {
    return (isFreeSpin() ? record_.paid() : 0) + unitWin() * rules().getWin(playedScreen(), record_.lines);
}

void SlotRound::award(int games) {
    record_.freeGames += games;
}

std::vector<WinAction> SlotRound::winActions() const {
    const Screen screen = playedScreen();
    std::vector<WinAction> actions;
    for (int line = 1; line <= record_.lines; ++line) {
        const PayLine& payLine = config().payLines[line - 1];
        const LineWin run = rules().getLineWin(lineOf(screen, payLine));
        if (run.pay == 0) continue;
        actions.push_back({WinType::Line, run.pay * unitWin(), line, run.symbol, cellsOfRun(payLine, run.length)});
    }
    const Symbol scatter = config().bonusSlotIndex;
    const CellSet scatters = rules().scatterCells(screen);
    if (const Credits win = unitWin() * record_.lines * config().pay(scatter, countOf(scatters)); win > 0) {
        actions.push_back({.type = WinType::Scatter, .win = win, .slot = scatter, .cells = scatters});
    }
    return actions;
}

void SlotRound::endFreeGames() {
    record_.freeGame = 0;
    record_.freeGames = 0;
}

// The pending win

GambleStep SlotRound::gamble(CardColour guess) {
    ++record_.gamble;
    const Credits doubled = 2 * record_.paid();
    const bool won =
        terminal_.budgetCovers(doubled) && Common::randRange(1, 100, RandomSource::Pool) <= Terminal::percentage / 2;
    const Card card = drawCardFor(guess, won);
    record_.setPaid(won ? doubled : 0);
    record_.gambleIcons.push(card);
    return {won, card};
}

void SlotRound::take() {
    record_.isTaken = true;
    terminal_.payWin(record_.paid());  // Last, because it saves, and the save must not count the win as pending too.
}

}  // namespace sarvento
