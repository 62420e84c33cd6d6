/*
 * Presses the cabinet's buttons in a virtual game and compares the inputs that reach the listener
 * with the look of each button. An input gets through only if the mask of enabled inputs has it
 * and no blocking flag is set, and a short and a long press count as two different inputs. Presses
 * come from taps on a button, from the stage's pointer, or from direct calls that bypass the
 * buttons.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "runtime/display/stage.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Buttons : testing::Test {
    // The values are the frame numbers of a button's status clip, so their order must match its
    // frames.
    enum Look { Off = 1, On, Pressed };

    Buttons() {
        inputs.enableButtons();
        inputs.ctrlInputListener = [this](Input input) { received.push_back(input); };
        inputs.setCtrlBtnsEnabled({Input::Start, held(Input::Bet)});
    }
    int lookOf(Input input) const { return game.button(input).clip("status_mc").currentFrame(); }

    VirtualGame game;
    InputInterface& inputs = game.host.inputInterface();
    Stage& stage = Stage::current();
    // A point on the Start button in stage coordinates. It is worked out once, so game has to be
    // declared before it.
    const Point start = game.button(Input::Start).toStage({40, 48});
    std::vector<Input> received;
};

TEST_F(Buttons, AHoldOfOverTwoSecondsGivesOnlyTheLongInput) {
    for (const Input input : {Input::Start, Input::Bet, Input::Menu}) {
        // Exactly 2000 ms is still a short press, and 2001 is a long one. Start has only its short
        // input enabled and Bet only its long one, so each gives one input out of two, and Menu
        // gives none.
        for (const Millis hold : {2000ms, 2001ms}) game.tap(game.button(input), hold);
    }
    inputs.ctrlInput(Input{20});
    inputs.ctrlInput(Input{-1});
    EXPECT_THAT(received, ElementsAre(Input::Start, held(Input::Bet)));
    // A button is lit even if only its long input is enabled.
    EXPECT_EQ(lookOf(Input::Bet), On);
    EXPECT_EQ(lookOf(Input::Menu), Off);
}

TEST_F(Buttons, APressIsLostWhenThePointerLeaves) {
    stage.pointerDown(start);
    EXPECT_EQ(lookOf(Input::Start), Pressed);
    stage.pointerMove({640, 0});
    EXPECT_EQ(lookOf(Input::Start), On);
    stage.pointerUp(start);
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Buttons, APressOutlivesARedrawOnlyIfItsButtonStaysOn) {
    // Each case names a change made while Start is down and tells whether the release still
    // delivers. A change that turns the button off even for a moment loses the press, although the
    // button looks enabled again by the time of the release.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> redraws{
        {"a mask that keeps it",
         [&] {
             inputs.setCtrlBtnsEnabled({Input::Start, Input::Bet});
         },
         true},
        {"a flag while blocking is stopped",
         [&] {
             inputs.stopCtrlBlocking = true;
             inputs.setCtrlBlocking("busy", true);
         },
         true},
        {"a mask without it, and back",
         [&] {
             inputs.setCtrlBtnsEnabled({Input::Bet});
             inputs.setCtrlBtnsEnabled({Input::Start});
         },
         false},
        {"a flag set and cleared",
         [&] {
             inputs.setCtrlBlocking("busy", true);
             inputs.setCtrlBlocking("busy", false);
         },
         false},
        {"the buttons off and on",
         [&] {
             inputs.disableButtons();
             inputs.enableButtons();
         },
         false},
    };
    for (const auto& [redraw, whileDown, delivers] : redraws) {
        SCOPED_TRACE(redraw);
        received.clear();
        // Clears what the case before has left: the second one, for instance, ends with blocking
        // stopped and a flag still set.
        inputs.stopCtrlBlocking = false;
        inputs.clearCtrlBlocking();
        inputs.setCtrlBtnsEnabled({Input::Start});
        stage.pointerDown(start);
        whileDown();
        EXPECT_EQ(lookOf(Input::Start), delivers ? Pressed : On);
        stage.pointerUp(start);
        EXPECT_EQ(received.size(), delivers ? 1 : 0);
    }
}

// Flags are kept by name and not counted, so setting "two" twice and clearing it once is enough.
// "one" still blocks until blocking is stopped, which lets the first press through, and the second
// comes after "one" is cleared.
TEST_F(Buttons, EveryFlagMustBeClearedUnlessBlockingIsStopped) {
    inputs.setCtrlBlocking("one", true);
    inputs.setCtrlBlocking("two", true);
    inputs.setCtrlBlocking("two", true);
    inputs.setCtrlBlocking("two", false);
    inputs.ctrlInput(Input::Start);
    EXPECT_EQ(lookOf(Input::Start), Off);
    EXPECT_THAT(received, IsEmpty());

    inputs.stopCtrlBlocking = true;
    game.press(Input::Start);
    inputs.stopCtrlBlocking = false;
    inputs.setCtrlBlocking("one", false);
    game.press(Input::Start);
    EXPECT_EQ(received.size(), 2);
}

TEST_F(Buttons, DisabledButtonsLeaveTheWayOpenForAPagesOwnClips) {
    inputs.disableButtons();
    game.press(Input::Start);
    // Turning the buttons off silences only the buttons themselves: an input sent directly still
    // passes if the mask allows it.
    inputs.ctrlInput(held(Input::Bet));
    EXPECT_THAT(received, ElementsAre(held(Input::Bet)));
}

}  // namespace
}  // namespace sarvento
