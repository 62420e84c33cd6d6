#pragma once

#include "runtime/display/clip.h"
#include "slots/engine/rules/slot_round.h"

namespace sarvento {

/// The frames of `message_mc`.
enum class MessageFrame {
    Text = 1,
    Idle = 2,
    NoCredits = 3,
    WinPending = 4,
    AfterGamble = 5,
    FreeGamesPrompt = 7,
    PickColour = 8,
    FreeGamesOver = 9,
};

/// Where the free-games prompt begins to ask for a press.
constexpr const char* askingLabel = "f1";

/// The frames of `auto_mc`.
enum class AutoPlayLamp {
    Running = 1,
    /// At the free-games prompt, where START starts the games and cannot stop autoplay.
    Parked = 2,
};

/// The texts and pay lines of a slot page. All that it knows is in the page's clips, so it is cheap to copy.
class Dashboard {
public:
    Dashboard(Clip& page, const SlotRound& round) : page_(page), round_(round) {}

    void showMessage(MessageFrame frame) const;
    void showText(const std::string& text) const;
    bool shows(MessageFrame frame) const;
    /// Sets the prompt of `MessageFrame::FreeGamesPrompt` going.
    void askForPress() const;

    void showWin(Credits win) const;
    void showWinnerPaid(Credits win) const;
    void clearWin() const;
    /// What kind of win is on show, and its amount.
    void showEntry(const std::string& kind, Credits win) const;
    void clearEntry() const;

    /// The bet, the total and the markers of the played lines; with `showLines`, also the lines themselves.
    void initBetLines(bool showLines) const;
    /// Draws a line (from 1), marked over its first `runLength` reels.
    void showLine(int line, int runLength = 0) const;
    void hideLines() const;

private:
    Clip& page_;
    const SlotRound& round_;
};

}  // namespace sarvento
