#pragma once

#include <optional>
#include <string>

#include "com/ruvo/properties/properties_event.h"
#include "runtime/event_loop.h"

namespace sarvento {

/// Sees to it that the store comes to hold the newest terminal string.
///
/// Each save is written at once. When the newest string fails to reach the store (another program holds the file
/// locked, or the disk is full), it is written again `retryDelay` after the failure, and again after that, until a
/// write succeeds; a newer save takes its place meanwhile. A string is written only when it is the newest, so the store
/// never steps back to an older one.
class TerminalSaver {
public:
    static constexpr Millis retryDelay = 2s;

    using Write = std::function<void(const std::string& data)>;
    using Report = std::function<void(const std::string& failure)>;

    /// `write` hands a string to the store under `key`. `report` hears of a failed write of any key, once, and not
    /// again at every retry that meets the same failure.
    TerminalSaver(std::string key, Write write, Report report);
    TerminalSaver(const TerminalSaver&) = delete;
    TerminalSaver& operator=(const TerminalSaver&) = delete;
    ~TerminalSaver();

    void save(const std::string& data);
    /// Takes every answer to a write, of any key.
    void onAnswer(const com::ruvo::properties::PropertiesEvent& event);

    /// Writes the newest string at once, if the store may lack it and no write of it is under way.
    void writeAgain();
    /// From now on the failures are only kept, for whoever asks for them.
    void stopReporting() { report_ = {}; }
    /// Why the store may lack the newest string; nothing while it holds it, or a write of it is still under way.
    std::optional<std::string> failure() const;

private:
    const std::string key_;
    Write write_;
    Report report_;
    std::optional<std::string> unsaved_;
    int writesUnderWay_ = 0;
    std::optional<std::string> lastFailure_;
    TimerId retry_ = TimerId::None;
};

}  // namespace sarvento
