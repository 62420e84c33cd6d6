/*
 * Writes the state of a round into the page's named clips and fields. Message, win and entry calls
 * each overwrite what stood there, while lines pile up in `lines_win_mc` until `hideLines` removes
 * them. Some fields exist only in one frame of their clip, so the frame is chosen before the field
 * is looked up.
 */
#include "slots/engine/page/dashboard.h"

namespace sarvento {

void Dashboard::showMessage(MessageFrame frame) const {
    Clip& message = page_.clip("message_mc");
    message.resetTo(static_cast<int>(frame));
    if (frame == MessageFrame::WinPending) message.field("multi_txt").setNumber(SlotRound::maxGambleSteps);
}

void Dashboard::showText(const std::string& text) const {
    showMessage(MessageFrame::Text);
    page_.clip("message_mc").field("message_txt").setText(text);
}

bool Dashboard::shows(MessageFrame frame) const {
    return page_.clip("message_mc").currentFrame() == static_cast<int>(frame);
}

void Dashboard::askForPress() const {
    // The inner clip exists only in the free games message, so that one has to be showing.
    page_.clip("message_mc").clip("message_mc").gotoAndPlay(askingLabel);
}

void Dashboard::showWin(Credits win) const {
    page_.field("win_txt").setText("WIN " + std::to_string(win));
}

void Dashboard::showWinnerPaid(Credits win) const {
    page_.field("win_txt").setText("WINNER PAID " + std::to_string(win));
}

void Dashboard::clearWin() const {
    page_.field("win_txt").setText("");
}

void Dashboard::showEntry(const std::string& kind, Credits win) const {
    page_.field("win_action_type_txt").setText(kind + " PAYS");
    page_.field("win_action_paid_txt").setNumber(win);
}

void Dashboard::clearEntry() const {
    page_.field("win_action_type_txt").setText("");
    page_.field("win_action_paid_txt").setText("");
}

void Dashboard::initBetLines(bool showLines) const {
    const SlotProperties& game = round_.record();
    page_.field("total_bet_txt").setNumber(round_.totalBet());
    if (round_.config().choosesLines) {
        page_.field("lines_bet_txt").setNumber(game.lines);
        page_.field("bet_line_txt").setNumber(game.betPerLine);
    }

    hideLines();
    Clip& markers = page_.clip("lines_bet_mc");
    while (std::ssize(markers.children()) > game.lines) markers.removeChild(*markers.children().back());
    for (int line = 1; line <= game.lines; ++line) {
        if (std::ssize(markers.children()) < line) markers.addInstance("CommonGameLinesBet").gotoAndStop(line);
        const Clip& marker = markers.clipAt(line - 1).clipAt(0);
        marker.field("left_txt").setNumber(game.betPerLine);
        marker.field("right_txt").setNumber(game.betPerLine);
        if (showLines) showLine(line);
    }
}

void Dashboard::showLine(int line, int runLength) const {
    Clip& drawing = page_.clip("lines_win_mc").addInstance("CommonGameLines");
    drawing.gotoAndStop(line);
    // Frame 1 is the line without a run, so a run of 3 is frame 4. The line's frame has to be set
    // first, as it brings this clip with it.
    drawing.clipAt(0).clip("line_mc").gotoAndStop(runLength + 1);
}

void Dashboard::hideLines() const {
    page_.clip("lines_win_mc").removeChildren();
}

}  // namespace sarvento
