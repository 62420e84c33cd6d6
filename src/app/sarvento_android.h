#pragma once

#include "app/bonus_receipt.h"
#include "app/terminal_saver.h"
#include "com/ruvo/properties/properties_event.h"
#include "runtime/display/clip.h"
#include "runtime/outside.h"

namespace sarvento {

class ClientPreloader;
class GameClient;

/// The app's root clip. It shows the preloader while the saved state is read, each answer of the store starting the
/// next step, and then the host. From there on it saves the terminal and credits the weekly bonuses.
///
/// It is built once the stage has its size, and stays until the runtime ends.
class SarventoAndroid final : public Clip {
public:
    static constexpr const char* NOTIFICATIONS_DATA_PROPERTY = "notifications_data";
    static constexpr const char* TERMINAL_DATA_PROPERTY = "terminal_data";
    static constexpr std::int64_t CARD_BONUS_DELAY = 14400;  // Seconds.

    using FailureHandler = std::function<void(const std::string& message)>;

    /// `onFatalFailure` is told when the saved state cannot be read. The app then shows why, and goes no further.
    explicit SarventoAndroid(FailureHandler onFatalFailure = {});

    /// Null until the start-up is over.
    GameClient* gameClient() const { return gameClient_; }

    /// For the end of the run, when no other event comes: has the store take the newest terminal string, if it may lack
    /// it. `settle` lets the answers to the writes under way come in. Tells why the store still lacks it, if it does.
    std::optional<std::string> saveOnClosing(const Callback& settle);

private:
    using PropertiesEvent = com::ruvo::properties::PropertiesEvent;

    template <auto Handler>
    void listen(std::string_view type);
    template <auto Handler>
    void stopListening(std::string_view type);

    // The start-up, in order
    void registerNotificationsListeners();
    void notificationsDataRead(const PropertiesEvent& event);
    void writeNotificationsData();
    void onNotificationsDataWritten(const PropertiesEvent& event);
    void initTerminalData();
    void terminalDataRead(const PropertiesEvent& event);
    void bonusReceiptRead(const PropertiesEvent& event);
    void continueInitialization();

    bool isStarted() const { return gameClient_ != nullptr; }
    void onReadFailure(const PropertiesEvent& event);
    void onTerminalDataWritten(const PropertiesEvent& event);
    void saveTerminalData(const std::string& data);
    void writeTerminalData(const std::string& data);
    void onNotification(const NotificationEvent& event);

    FailureHandler onFatalFailure_;
    ClientPreloader* clientPreloader_ = nullptr;
    GameClient* gameClient_ = nullptr;
    std::optional<std::string> terminalData_;
    /// The latest event that came before there was a host to credit it.
    std::optional<NotificationEvent> startedWithNotificationEvent_;
    BonusReceipt bonusReceipt_;
    TerminalSaver saver_;
};

}  // namespace sarvento
