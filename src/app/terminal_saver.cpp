/*
 * Keeps the newest string in unsaved_ from save until the answer to the last write under way is a
 * success; a failure there starts a timer that calls writeAgain.
 */
#include "app/terminal_saver.h"

#include <utility>

#include "runtime/runtime.h"

namespace sarvento {

using com::ruvo::properties::PropertiesEvent;

TerminalSaver::TerminalSaver(std::string key, Write write, Report report)
    : key_(std::move(key)), write_(std::move(write)), report_(std::move(report)) {}

TerminalSaver::~TerminalSaver() {
    // The timer's callback holds this, so it must not outlive the saver.
    eventLoop().cancel(retry_);
}

void TerminalSaver::save(const std::string& data) {
    unsaved_ = data;
    ++writesUnderWay_;
    write_(data);
}

/// The answers come in the order of the writes, so only the answer to the latest write tells what the store holds.
void TerminalSaver::onAnswer(const PropertiesEvent& event) {
    if (event.type == PropertiesEvent::WRITE_FAILURE) {
        if (event.error != lastFailure_) callSlot(report_, event.error);
        lastFailure_ = event.error;
    }
    // Of two writes under way, the first answer lowers the count to 1 and is passed over; other
    // keys never touch it.
    if (event.request.name != key_ || --writesUnderWay_ > 0) return;
    if (event.type != PropertiesEvent::WRITE_FAILURE) {
        unsaved_.reset();
        lastFailure_.reset();
    } else if (retry_ == TimerId::None) {
        retry_ = eventLoop().setTimeout(retryDelay, [this] {
            retry_ = TimerId::None;
            writeAgain();
        });
    }
}

void TerminalSaver::writeAgain() {
    // A newer save under way makes the retry needless.
    if (unsaved_ && writesUnderWay_ == 0) save(*unsaved_);
}

std::optional<std::string> TerminalSaver::failure() const {
    if (!unsaved_ || writesUnderWay_ > 0) return std::nullopt;
    return lastFailure_;
}

}  // namespace sarvento
