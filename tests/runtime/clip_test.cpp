/*
 * Plays clips on a virtual device, whose clock moves only when a test advances it, so frames and
 * taps come out the same each time. Each test builds on one empty clip under the stage's root.
 * Frames are numbered from 1 through all the scenes of a clip, in the order in which these were
 * added.
 */
#include "runtime/display/clip.h"

#include <gmock/gmock.h>

#include "runtime/display/stage.h"
#include "runtime/virtual/virtual_device.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

struct Clips : testing::Test {
    VirtualDevice device;
    Stage& stage = Stage::current();
    Clip& clip = stage.root().addClip("clip");
};

TEST_F(Clips, ScenesPlayToTheirEndingWithoutSkippingAFrame) {
    clip.addScene({"once", 2, Ending::Stop});
    clip.addScene({"intro", 2, Ending::GoOn});
    clip.addScene({"round", 2, Ending::Loop});
    std::vector<int> frames;
    clip.setOnEnterFrame([&] { frames.push_back(clip.currentFrame()); });

    clip.play();
    device.loop.advance(3 * frameLength);
    clip.gotoAndPlay("intro");
    device.loop.advance(5 * frameLength);
    // The scenes take frames 1-2, 3-4 and 5-6. The first stops on 2, yet its handler still runs at
    // each step. Then intro starts on 3, runs on into round and repeats 5 and 6.
    EXPECT_THAT(frames, ElementsAre(2, 2, 2, 4, 5, 6, 5, 6));
}

TEST_F(Clips, TheFrameClockRestsWhileNothingOnShowMoves) {
    clip.addScene({.frames = 10, .ending = Ending::Loop});
    clip.play();
    device.loop.advance(2 * frameLength);
    clip.visible = false;
    device.loop.advance(1s);
    EXPECT_EQ(clip.currentFrame(), 3);
    // Not merely the frame stands still: no timer is left at all, so the loop has nothing to wake
    // for.
    EXPECT_EQ(device.loop.untilNextTimer(), std::nullopt);
}

TEST_F(Clips, AScenesChildrenExistOnlyInItAndMistakesAreLoud) {
    clip.addFrame([](Clip& frame) { frame.addField("first_txt", {}, {}); });
    clip.addFrame();
    clip.field("first_txt").setText("kept");
    // Going to frame 0 is no error and keeps the edited text, while resetTo builds the frame's
    // children anew.
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.field("first_txt").text(), "kept");
    clip.resetTo(1);
    EXPECT_EQ(clip.field("first_txt").text(), "");

    clip.gotoAndStop(2);
    EXPECT_THROW(clip.field("first_txt"), std::logic_error);
    EXPECT_THROW(clip.gotoAndStop(3), std::logic_error);
    EXPECT_THROW(clip.gotoAndPlay("nowhere"), std::logic_error);
    EXPECT_THROW(clip.addInstance("NoSuchClip"), std::logic_error);
    EXPECT_THROW(clip.addPictureAt("no/picture"), std::logic_error);
}

TEST_F(Clips, ATapReachesTheTopmostUnmaskedClipWhichMayRemoveItself) {
    std::string taps;
    clip.extent = Rect{0, 0, 100, 100};
    clip.onTap = [&] { taps += "under "; };
    Clip& cover = stage.root().addClip("cover", {10, 0});
    cover.scaleX = 2;
    // The mask is in the clip's own units: doubled and moved by 10, it covers 10 to 50 on the
    // stage. So 55 reaches the clip below, and 45 the cover, until that has removed itself.
    cover.mask = Rect{0, 0, 20, 100};
    cover.onTap = [&] {
        stage.root().removeChild(cover);
        // Reads the clip after its removal, so it has to live until its handler returns.
        taps += cover.name + " ";
    };
    for (const double x : {55.0, 45.0, 45.0}) {
        stage.pointerDown({x, 5});
        stage.pointerUp({x, 5});
    }
    EXPECT_EQ(taps, "under cover under ");
}

}  // namespace
}  // namespace sarvento
