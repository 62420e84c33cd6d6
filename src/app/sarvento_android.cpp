/*
 * Runs the start-up as a chain of store answers: the notification marker, then scheduling if it is
 * needed, the terminal string, the bonus receipt, and last the GameClient in the preloader's
 * place. Each step drops its own READ_RESULT listener before it asks for the next key, so an
 * answer reaches only the step that waits for it. In play, saves pass through TerminalSaver to
 * writeTerminalData, which writes the receipt after the balance, and notifications are claimed
 * from BonusReceipt before they are paid.
 */
#include "app/sarvento_android.h"

#include <utility>

#include "app/client_preloader.h"
#include "app/weekly_bonuses.h"
#include "com/ruvo/properties/properties_holder.h"
#include "runtime/display/stage.h"
#include "shell/game_client.h"

namespace sarvento {
namespace {

using com::ruvo::properties::PropertiesHolder;
using com::ruvo::properties::PropertiesListener;

/// Stored once this version's notifications have been scheduled.
const std::string notificationMarker = std::to_string(WEDNESDAY_NOTIFICATION_ID);

/// Whichever way the device reports its screen.
Size landscapeScreen() {
    const auto [width, height] = Stage::current().size;
    return {std::max(width, height), std::min(width, height)};
}

// After a notification onDone is left empty, as only the start-up waits for the outcome.
void registerNotifications(std::function<void(bool scheduled)> onDone = {}) {
    const std::int64_t now = outside().clock.sinceEpoch() / 1s;
    outside().notifications.reschedule(weeklyBonuses(now), [onDone = std::move(onDone)](const auto& error) {
        if (error) outside().console.trace("The notifications could not be scheduled: " + *error);
        callSlot(onDone, !error);
    });
}

}  // namespace

template <auto Handler>
void SarventoAndroid::listen(std::string_view type) {
    PropertiesHolder::instance().addEventListener(type, PropertiesListener::of<Handler>(this));
}

template <auto Handler>
void SarventoAndroid::stopListening(std::string_view type) {
    // Removal builds the listener from the same method and object as listen did.
    PropertiesHolder::instance().removeEventListener(type, PropertiesListener::of<Handler>(this));
}

// The start-up

SarventoAndroid::SarventoAndroid(FailureHandler onFatalFailure)
    : onFatalFailure_(std::move(onFatalFailure)),
      saver_(
          TERMINAL_DATA_PROPERTY, [this](const std::string& data) { writeTerminalData(data); },
          [](const std::string& failure) { outside().console.error("cannot save to " + failure); }) {
    // First, because a notification may come before there is a host; onNotification then keeps it.
    registerNotificationsListeners();
    const Size screen = landscapeScreen();
    clientPreloader_ = &addChild(std::make_unique<ClientPreloader>(screen.width, screen.height));

    // Covers the three start-up reads: a failure of any of them stops the chain on the preloader.
    listen<&SarventoAndroid::onReadFailure>(PropertiesEvent::READ_FAILURE);
    // The saver hears the marker's write too, and reports its failure, but counts only
    // terminal_data.
    listen<&SarventoAndroid::onTerminalDataWritten>(PropertiesEvent::WRITE_RESULT);
    listen<&SarventoAndroid::onTerminalDataWritten>(PropertiesEvent::WRITE_FAILURE);
    listen<&SarventoAndroid::notificationsDataRead>(PropertiesEvent::READ_RESULT);
    PropertiesHolder::instance().getValue(NOTIFICATIONS_DATA_PROPERTY);
}

void SarventoAndroid::registerNotificationsListeners() {
    const auto handler = [this](const NotificationEvent& event) { onNotification(event); };
    outside().notifications.subscribeReceived(handler);
    outside().notifications.subscribeOpenedFrom(handler);
}

void SarventoAndroid::notificationsDataRead(const PropertiesEvent& event) {
    stopListening<&SarventoAndroid::notificationsDataRead>(PropertiesEvent::READ_RESULT);
    // A first launch has no marker, which differs from "1101", so it schedules.
    if (event.data.value == notificationMarker && !outside().notifications.hasLostSchedule()) return initTerminalData();
    // Without the marker, the next launch tries again.
    registerNotifications([this](bool scheduled) { scheduled ? writeNotificationsData() : initTerminalData(); });
}

void SarventoAndroid::writeNotificationsData() {
    listen<&SarventoAndroid::onNotificationsDataWritten>(PropertiesEvent::WRITE_RESULT);
    listen<&SarventoAndroid::onNotificationsDataWritten>(PropertiesEvent::WRITE_FAILURE);
    PropertiesHolder::instance().setValue(NOTIFICATIONS_DATA_PROPERTY, notificationMarker);
}

// A failed write goes on too: the marker matters only to the next launch.
void SarventoAndroid::onNotificationsDataWritten(const PropertiesEvent& /*event*/) {
    stopListening<&SarventoAndroid::onNotificationsDataWritten>(PropertiesEvent::WRITE_RESULT);
    stopListening<&SarventoAndroid::onNotificationsDataWritten>(PropertiesEvent::WRITE_FAILURE);
    initTerminalData();
}

void SarventoAndroid::initTerminalData() {
    listen<&SarventoAndroid::terminalDataRead>(PropertiesEvent::READ_RESULT);
    PropertiesHolder::instance().getValue(TERMINAL_DATA_PROPERTY);
}

void SarventoAndroid::terminalDataRead(const PropertiesEvent& event) {
    stopListening<&SarventoAndroid::terminalDataRead>(PropertiesEvent::READ_RESULT);
    terminalData_ = event.data.value;
    listen<&SarventoAndroid::bonusReceiptRead>(PropertiesEvent::READ_RESULT);
    PropertiesHolder::instance().getValue(BonusReceipt::PROPERTY);
}

void SarventoAndroid::bonusReceiptRead(const PropertiesEvent& event) {
    stopListening<&SarventoAndroid::bonusReceiptRead>(PropertiesEvent::READ_RESULT);
    // The receipt is read again in play, when clientPreloader_ is null and onReadFailure could not
    // use it.
    stopListening<&SarventoAndroid::onReadFailure>(PropertiesEvent::READ_FAILURE);
    // Before the host starts, as a kept notification is then checked against it.
    bonusReceipt_.restore(event.data.value);
    continueInitialization();
}

void SarventoAndroid::continueInitialization() {
    const Size screen = landscapeScreen();
    const auto save = [this](const std::string& data) { saveTerminalData(data); };
    auto host = std::make_unique<GameClient>(screen.width, screen.height, terminalData_, save, CARD_BONUS_DELAY);
    removeChild(*std::exchange(clientPreloader_, nullptr));
    gameClient_ = &addChild(std::move(host));
    gameClient_->onAddedToStage();
    // Now that gameClient_ is set, the kept event can be paid rather than kept again.
    if (startedWithNotificationEvent_) onNotification(*startedWithNotificationEvent_);
}

/// Starting from the defaults instead would overwrite, at the first save, a balance that may yet be rescued.
void SarventoAndroid::onReadFailure(const PropertiesEvent& event) {
    clientPreloader_->showFailure(event.error);
    callSlot(onFatalFailure_, "cannot read " + event.error);
}

// While the game runs

void SarventoAndroid::saveTerminalData(const std::string& data) {
    saver_.save(data);
}

void SarventoAndroid::writeTerminalData(const std::string& data) {
    // Written in the same event, balance and receipt share one transaction, so neither is stored
    // without the other.
    PropertiesHolder::instance().setValue(TERMINAL_DATA_PROPERTY, data);
    bonusReceipt_.saveWhileUnconfirmed();
}

/// Hears every write, of every key: a failure is reported, and play goes on. Every save holds the whole state, and the
/// newest is written again until the store takes it.
void SarventoAndroid::onTerminalDataWritten(const PropertiesEvent& event) {
    saver_.onAnswer(event);
}

std::optional<std::string> SarventoAndroid::saveOnClosing(const Callback& settle) {
    saver_.stopReporting();  // The caller tells of what is left, once.
    settle();
    if (!saver_.failure()) return std::nullopt;
    // One more try at once, without the wait of retryDelay, and inside an event like the writes in
    // play.
    eventLoop().dispatch([this] { saver_.writeAgain(); });
    settle();
    return saver_.failure();
}

void SarventoAndroid::onNotification(const NotificationEvent& event) {
    if (!isStarted()) {
        startedWithNotificationEvent_ = event;
    } else if (!event.occurrence || bonusReceipt_.claim(*event.occurrence)) {
        // The claim comes before the payment, so a save made while paying already carries the
        // receipt. An event without an occurrence has nothing to claim and is paid each time it
        // comes.
        gameClient_->showNotificationResult(event.extra.chips.value_or(0));
    }
    // Paid or not, each event sets both weekly notifications anew from the current time.
    registerNotifications();
}

}  // namespace sarvento
