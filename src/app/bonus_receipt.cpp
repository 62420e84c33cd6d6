/*
 * Marks an occurrence as paid, then confirms it by a read-back: each save of the balance writes
 * the receipt again until onReadBack sees it stored and acknowledges it.
 */
#include "app/bonus_receipt.h"

#include "com/ruvo/properties/properties_holder.h"

namespace sarvento {

using namespace com::ruvo::properties;

bool BonusReceipt::claim(std::int64_t occurrence) {
    if (lastPaid_ == std::to_string(occurrence)) {
        // A repeat of a confirmed occurrence is acknowledged again; an unconfirmed one waits for
        // onReadBack.
        if (!unconfirmed_) outside().notifications.acknowledge(occurrence);
        return false;
    }
    lastPaid_ = std::to_string(occurrence);
    unconfirmed_ = occurrence;
    return true;
}

void BonusReceipt::saveWhileUnconfirmed() {
    if (!unconfirmed_) return;
    PropertiesHolder& store = PropertiesHolder::instance();
    store.setValue(PROPERTY, std::to_string(*unconfirmed_));
    // The listener must stand before getValue asks for the answer it takes.
    store.addEventListener(PropertiesEvent::READ_RESULT, PropertiesListener::of<&BonusReceipt::onReadBack>(this));
    store.getValue(PROPERTY);
}

void BonusReceipt::onReadBack(const PropertiesEvent& event) {
    if (!unconfirmed_ || event.data != Property{PROPERTY, lastPaid_}) return;
    outside().notifications.acknowledge(*unconfirmed_);
    unconfirmed_.reset();
}

}  // namespace sarvento
