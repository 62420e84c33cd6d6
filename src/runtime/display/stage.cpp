#include "runtime/display/stage.h"

#include <algorithm>
#include <utility>

#include "runtime/runtime.h"

namespace sarvento {

Stage::Stage() {
    eventLoop().afterEveryEvent([this] { runFrameClockWhileNeeded(); });
}

Stage::~Stage() {
    root_.reset();  // While the lists that clips strike themselves from still stand.
}

Stage& Stage::current() {
    return Runtime::current().service<Stage>();
}

Clip& Stage::root() {
    if (!root_) root_ = std::make_unique<Clip>();
    return *root_;
}

DrawList Stage::drawList(const Matrix& toScreen) {
    DrawList list;
    root().draw(list, {.toScreen = toScreen,
                       .density = {toScreen.xx, toScreen.yy},
                       .clip = toScreen * Rect{0, 0, size.width, size.height}});
    return list;
}

// Frame clock

void Stage::enlist(Clip& clip) {
    if (std::ranges::find(animated_, &clip) == animated_.end()) animated_.push_back(&clip);
}

void Stage::forget(const Clip& clip) {
    std::erase(animated_, &clip);
    if (pressed_ == &clip) pressed_ = nullptr;
}

/// The clock runs only while something on the screen moves, so that a still screen costs nothing.
void Stage::runFrameClockWhileNeeded() {
    std::erase_if(animated_, [](const Clip* clip) { return !clip->wantsFrames(); });
    if (std::ranges::none_of(animated_, &Clip::isShown)) {
        eventLoop().cancel(std::exchange(frameClock_, TimerId::None));
    } else if (frameClock_ == TimerId::None) {
        frameClock_ = eventLoop().setInterval(frameLength, [this] { nextFrame(); });
    }
}

void Stage::nextFrame() {
    // A copy: clips that start during this frame join the list, and first move on the next one.
    for (Clip* clip : std::vector(animated_)) {
        if (clip->isShown()) clip->nextFrame();
    }
}

// Pointer

void Stage::pointerDown(Point position) {
    eventLoop().dispatch([&] {
        endPress(&Clip::onRollOut);
        pressed_ = root().pointerTarget(position);
        if (pressed_ == nullptr) return;
        callSlot(pressed_->showPressed, true);
        callSlot(pressed_->onPress);
    });
}

void Stage::pointerMove(Point position) {
    if (pressed_ != nullptr && root().pointerTarget(position) != pressed_) pointerCancel();
}

void Stage::pointerUp(Point position) {
    pointerMove(position);
    eventLoop().dispatch([this] { endPress(&Clip::onTap); });
}

void Stage::pointerCancel() {
    eventLoop().dispatch([this] { endPress(&Clip::onRollOut); });
}

void Stage::endPress(Callback Clip::*handler) {
    const Clip* clip = std::exchange(pressed_, nullptr);
    if (clip == nullptr) return;
    callSlot(clip->showPressed, false);
    callSlot(clip->*handler);
}

}  // namespace sarvento
