#pragma once

#include <cstdint>

#include "com/ruvo/properties/properties_event.h"

namespace sarvento {

/// Makes each occurrence of a notification pay exactly once, wherever the game is killed.
///
/// The balance and the schedule lie in different files, and cannot change together. So the service repeats an event
/// until it is acknowledged, and the receipt, which names the last occurrence paid, is stored in one transaction with
/// the balance that holds the bonus. It is acknowledged only when the store has given it back.
class BonusReceipt {
public:
    static constexpr const char* PROPERTY = "notification_credited";

    void restore(std::optional<std::string> stored) { lastPaid_ = std::move(stored); }
    /// False when the occurrence has been paid. Otherwise the caller pays it during this event.
    bool claim(std::int64_t occurrence);
    /// For every event that saves the balance: the save that first held the bonus may have failed.
    void saveWhileUnconfirmed();

private:
    void onReadBack(const com::ruvo::properties::PropertiesEvent& event);

    std::optional<std::string> lastPaid_;
    std::optional<std::int64_t> unconfirmed_;
};

}  // namespace sarvento
