#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "terminal/cards_bonus_properties.h"
#include "terminal/gamble_cards.h"
#include "terminal/game_record.h"

namespace sarvento {

struct CalvexProperties;
struct EssamineProperties;
struct FendrakProperties;
struct GrondelProperties;
struct KorvaneProperties;
struct LunerraProperties;
struct PelloriaProperties;
struct TazmundProperties;
struct UstrelProperties;
struct VireldaProperties;
struct ZulbarProperties;

/// The player's money and standing, and one record for every game. What must survive a restart is saved as one text,
/// the terminal string: balance, budget, card-bonus record, VIP status, VIP start time and all-in counter.
///
/// Changing the balance saves, so every booking makes its other changes first and sets the balance last.
class Terminal {
public:
    using SaveCallback = std::function<void(const std::string&)>;

    /// A field that is missing or makes no sense keeps its default. Nothing is saved.
    Terminal(const std::optional<std::string>& terminalData, SaveCallback saveData);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    static constexpr int currencyId = 0;
    static constexpr Tenths denomination = 10;
    /// The share of each stake, in percent, that goes to the payout budget.
    static constexpr double percentage = 95;

    Tenths credits() const { return credits_; }
    /// Saves when the value changes.
    void setCredits(Tenths credits);
    /// The balance in whole credits.
    Credits wholeCredits() const { return credits_ / denomination; }

    /// The payout budget, in tenths: no win that is drawn exceeds it.
    double maxWin = 20'000;
    bool budgetCovers(Credits win) const { return static_cast<double>(win * denomination) <= maxWin; }
    /// Books a stake: the budget gets its share, and the balance falls.
    void takeStake(Credits stake);
    /// Books a win out of the budget into the balance.
    void payWin(Credits win);

    int vipStatus = Common::noVIPStatus;
    ServerTime vipStatusTime = 0;
    /// The VIP status in force: none after its week, and none while no server time is known.
    int currentStatus() const;

    /// All-in steps won since the last one lost; -1 before the first.
    std::int64_t allinCounter = -1;

    // Shared pointers, because those can be destroyed without knowing the games.
    std::shared_ptr<GrondelProperties> grondelProperties;
    std::shared_ptr<PelloriaProperties> pelloriaProperties;
    std::shared_ptr<TazmundProperties> tazmundProperties;
    std::shared_ptr<EssamineProperties> essamineProperties;
    std::shared_ptr<FendrakProperties> fendrakProperties;
    std::shared_ptr<UstrelProperties> ustrelProperties;
    std::shared_ptr<KorvaneProperties> korvaneProperties;
    std::shared_ptr<VireldaProperties> vireldaProperties;
    std::shared_ptr<ZulbarProperties> zulbarProperties;
    std::shared_ptr<LunerraProperties> lunerraProperties;
    std::shared_ptr<CalvexProperties> calvexProperties;

private:
    // Here, because members are built in the order in which they stand: the games' records draw their first screens and
    // cards before the gamble bonus draws its cards.
    std::vector<const GameRecord*> gameRecords_ = createGameRecords();

public:
    GambleBonusProperties gambleBonusProperties;
    CardsBonusProperties cardsBonusProperties;

    /// The wins that have been drawn and not yet taken.
    Tenths pendingWins() const;
    /// Saves the terminal string, written as if every pending win had been taken: ending the app loses none.
    void onSave();

private:
    Terminal(const std::vector<std::string_view>& fields, SaveCallback saveData);
    /// Fills the records' pointers, and lists the records.
    std::vector<const GameRecord*> createGameRecords();

    Tenths credits_ = 10'000;
    SaveCallback saveData_;
};

}  // namespace sarvento
