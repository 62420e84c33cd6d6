#pragma once

#include <memory>
#include <vector>

#include "runtime/display/clip.h"
#include "runtime/event_loop.h"

namespace sarvento {

constexpr int framesPerSecond = 25;
constexpr Millis frameLength = 1000ms / framesPerSecond;

/// The screen: the top of the display list, the frame clock and the pointer. It knows no window; whoever has one asks
/// for the draw list and reports the pointer.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& current();

    /// The screen in pixels, as it was at the start. These are the stage's units.
    Size size;

    Clip& root();
    /// Puts a clip on the screen, above what is there.
    template <typename Shown>
    Shown& show(std::unique_ptr<Shown> clip) {
        Shown& shown = root().addChild(std::move(clip));
        static_cast<Clip&>(shown).onAddedToStage();
        return shown;
    }

    /// What shows now. `toScreen` maps the stage onto a window of another size.
    DrawList drawList(const Matrix& toScreen = {});

    // Each of these is one event.
    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    /// The press is over without a release, as when the window loses the pointer.
    void pointerCancel();

private:
    friend class Clip;

    bool isRoot(const Clip& clip) const { return &clip == root_.get(); }
    void enlist(Clip& clip);
    void forget(const Clip& clip);
    void runFrameClockWhileNeeded();
    void nextFrame();
    void endPress(Callback Clip::*handler);

    std::vector<Clip*> animated_;
    TimerId frameClock_ = TimerId::None;
    Clip* pressed_ = nullptr;
    std::unique_ptr<Clip> root_;
};

}  // namespace sarvento
