/*
 * Builds the button columns, fits the page area between them to the display, and shows messages
 * over the pages. The constructor lays everything out before it opens the lobby. Later changes
 * reach the current page through the slots it has filled, and messages go through `showMessage`,
 * which keeps a single hiding timer.
 */
#include "shell/game_client.h"

#include "terminal/number_text.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

constexpr double screenAspectRatio = 0.75;
constexpr Millis hideMessageTimeoutDelay = 3s;
constexpr Millis stickTime = 2s;

constexpr double buttonPitch = 96;
// Indexed by `Input`. The row counts within the button's own column, so row 4 lies at 384.
constexpr std::array<int, buttonCount> buttonRows{0, 1, 0, 1, 2, 3, 4, 4, 3, 2};

// Depends on the enumeration keeping the left column's buttons in one unbroken run.
constexpr bool isOnTheLeft(Input button) {
    return button >= Input::Lines1 && button <= Input::Lines9;
}

/// The largest 4:3 area in the middle of `room`.
Rect screenAreaIn(const Rect& room) {
    // A room of 1000 by 900 is too tall and gives a height of 750 at y 75; one of 1600 by 900 is
    // too wide and gives a width of 1200, 200 from its left edge.
    if (room.height / room.width >= screenAspectRatio) {
        const double height = roundHalfUp(room.width * screenAspectRatio);
        return {room.x, roundHalfUp((room.height - height) / 2), room.width, height};
    }
    const double width = roundHalfUp(room.height / screenAspectRatio);
    return {room.x + roundHalfUp((room.width - width) / 2), 0, width, room.height};
}

}  // namespace

// `addButtons` runs before `terminal_` and `pageLoader_` are built, so it must keep to what the
// `Clip` base offers.
GameClient::GameClient(double displayWidth, double displayHeight, const std::optional<std::string>& terminalData,
                       Terminal::SaveCallback saveData, std::int64_t bonusInterval)
    : Clip("GameClient"),
      inputInterface_(addButtons(), stickTime),
      terminal_(terminalData, std::move(saveData)),
      pageLoader_(*this) {
    Common::bonusInterval() = bonusInterval;
    recalculateSizes(displayWidth, displayHeight);
    hideMessage();
    messageBox().onTap = [this] { hideMessage(); };
    initGameSelector();
}

void GameClient::onAddedToStage() {
    Runtime::current().subscribeActivation([this] {
        SyncTimer::sharedInstance().onActivate();
        // No tick tells the card bonus that the time is lost, and its free ticket stays out of play until one comes.
        callSlot(updateCardsBonus);
    });
}

InputInterface::Buttons GameClient::addButtons() {
    InputInterface::Buttons buttons{};
    for (int i = 0; i < buttonCount; ++i) {
        Clip& column = clip(isOnTheLeft(static_cast<Input>(i)) ? "buttons_left_mc" : "buttons_right_mc");
        buttons[i] = &column.clip("buttons_frame_mc").addInstance("MainCtrlBtn", {0, buttonPitch * buttonRows[i]});
    }
    return buttons;
}

void GameClient::recalculateSizes(double displayWidth, double displayHeight) {
    Clip& left = clip("buttons_left_mc");
    Clip& right = clip("buttons_right_mc");
    // The display's width in stage units. With a height of 600, columns 100 wide and a display of
    // 1920 by 1080 it is 1067, which leaves a room of 867: the screen becomes 800 wide and starts
    // at 134.
    const double fullWidth = roundHalfUp(height() * displayWidth / displayHeight);
    const Rect area = screenAreaIn({left.width(), 0, fullWidth - left.width() - right.width(), height()});

    Clip& screen = clip("screen_mc");
    screen.moveTo({area.x, area.y});
    screen.setWidth(area.width);
    screen.setHeight(area.height);
    Clip& casing = clip("casing_mc");  // Shows above and below the screen area where that does not fill the height.
    casing.x = area.x;
    casing.setWidth(area.width);
    casing.visible = area.y > 0;

    left.x = area.x - left.width();
    right.x = area.right();
    clip("bgleft_mc").x = left.x - clip("bgleft_mc").width();
    clip("bgright_mc").x = right.x + right.width();

    // Width first, since its formula needs the height from before the change.
    setWidth(std::floor(displayHeight * width() / height()));
    setHeight(displayHeight);
}

Clip& GameClient::messageBox() const {
    return clip("screen_mc").clip("message_box_mc");
}

void GameClient::showMessage(const std::string& message) {
    // Otherwise the timer of an earlier message would hide this one too soon.
    eventLoop().cancel(hideMessageTimeoutID_);
    Clip& box = messageBox();
    box.visible = !message.empty();
    box.field("message_txt").setText(message);
    box.field("add_message_txt").setText("");
    box.clip("add_mc").visible = false;
    if (box.visible) hideMessageTimeoutID_ = eventLoop().setTimeout(hideMessageTimeoutDelay, [this] { hideMessage(); });
}

void GameClient::showNotificationResult(double chips) {
    if (!(chips > 0)) return;  // Also when it is not a number.
    // Capped before the cast, because converting a double beyond the integer's range is undefined.
    const double bonus = std::min(chips * Terminal::denomination, static_cast<double>(largestNumber));
    terminal_.setCredits(terminal_.credits() + static_cast<Tenths>(bonus));
    showCredits();
    showMessage(writeReal(chips) + " BONUS CREDITS ADDED");
}

}  // namespace sarvento
