/*
 * Keeps a tree of display objects and steps the scene timeline that each clip carries. Children
 * enter through adopt, which sets the parent link and, while a scene's builder runs, also lists
 * the child as that scene's own. Frame changes go through showFrame, which finds the scene, has
 * enterScene rebuild it when it is not the current one, then runs the animators. The stage calls
 * nextFrame on enlisted clips that are shown, so play and setOnEnterFrame enlist the clip. Drawing
 * walks the children forwards, pointer lookup backwards.
 */
#include "runtime/display/clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/display/stage.h"
#include "runtime/runtime.h"

namespace sarvento {

Clip::Clip() : stage_(Stage::current()) {}

// The delegated constructor has finished by the time the library fills the clip. If that filling
// throws, the destructor therefore still runs and strikes the clip from the stage.
Clip::Clip(std::string_view className) : Clip() {
    name = className;
    Runtime::current().library().clip(className)(*this);
}

Clip::~Clip() {
    // The stage keeps bare pointers to enlisted and pressed clips, which would dangle without
    // this.
    stage_.forget(*this);
}

void Clip::failToFind(const std::string& what) const {
    throw std::logic_error("clip \"" + name + "\" has no " + what + " (it is on frame " + std::to_string(frame_) + ")");
}

// Children

void Clip::adopt(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    // Must come before the move below, which leaves `child` null.
    if (buildingScene_) sceneChildren_.push_back(child.get());
    children_.push_back(std::move(child));
}

Clip& Clip::addClip(std::string name, Point position) {
    Clip& child = addChild(std::make_unique<Clip>());
    child.name = std::move(name);
    child.moveTo(position);
    return child;
}

Clip& Clip::addInstance(std::string_view className, Point position) {
    Clip& child = addChild(std::make_unique<Clip>(className));
    child.moveTo(position);
    return child;
}

Graphic& Clip::addGraphic(Art art, Point position) {
    Graphic& child = addChild(std::make_unique<Graphic>(std::move(art)));
    child.moveTo(position);
    return child;
}

Graphic& Clip::addPicture(std::string_view asset, Rect area) {
    // Art starts at its own origin, so the area splits into a size for the art and a corner for
    // the position.
    return addGraphic(Picture{&embeddedAsset(asset), area.size()}, {area.x, area.y});
}

Graphic& Clip::addPictureAt(std::string_view asset, Point topLeft) {
    const Asset& picture = embeddedAsset(asset);
    return addGraphic(Picture{&picture, {1.0 * picture.width, 1.0 * picture.height}}, topLeft);
}

Graphic& Clip::addBox(Rect area, const BoxStyle& style) {
    return addGraphic(Box{area.size(), style}, {area.x, area.y});
}

Graphic& Clip::addPolyline(std::vector<Point> points, double width, Color color) {
    return addGraphic(Polyline{std::move(points), width, color}, {});
}

TextField& Clip::addText(std::string text, Rect area, const TextStyle& style) {
    TextField& child = addChild(std::make_unique<TextField>(Text{std::move(text), area.size(), style}));
    child.moveTo({area.x, area.y});
    return child;
}

TextField& Clip::addField(std::string name, Rect area, const TextStyle& style) {
    TextField& child = addText({}, area, style);
    child.name = std::move(name);
    return child;
}

void Clip::removeChild(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    if (found == children_.end()) failToFind("child \"" + child.name + "\" to remove");
    // enterScene loops until this list is empty, so the removal has to shorten it.
    std::erase(sceneChildren_, &child);
    (*found)->parent_ = nullptr;
    // Moving the pointer out leaves a null slot for the erase below, while the object itself, and
    // so the `child` reference, stays valid.
    eventLoop().releaseAfterEvent(std::move(*found));
    children_.erase(found);
}

void Clip::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

// Needs a parent. Children draw in list order, so the clip goes to the end and the rest keep their
// order: B in A B C D gives A C D B.
void Clip::bringToFront() {
    auto& siblings = parent()->children_;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<DisplayObject>::get);
    std::rotate(own, own + 1, siblings.end());
}

// Looks at direct children only; among equal names the first added to the list, and so the lowest
// drawn, wins.
DisplayObject* Clip::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name == name; });
    return found != children_.end() ? found->get() : nullptr;
}

Clip& Clip::clip(std::string_view name) const {
    auto* child = dynamic_cast<Clip*>(findChild(name));
    if (child == nullptr) failToFind("clip " + std::string(name));
    return *child;
}

Clip& Clip::clipAt(std::size_t index) const {
    // The index counts children of every type, and one that is not a clip fails like an index past
    // the end.
    auto* child = index < children_.size() ? dynamic_cast<Clip*>(children_[index].get()) : nullptr;
    if (child == nullptr) failToFind("clip at index " + std::to_string(index));
    return *child;
}

TextField& Clip::field(std::string_view name) const {
    auto* child = dynamic_cast<TextField*>(findChild(name));
    if (child == nullptr) failToFind("text field " + std::string(name));
    return *child;
}

// Timeline

void Clip::addScene(Scene scene, ClipBuilder builder) {
    // The running builder is stored in scenes_, and growing that vector could move it in mid-call.
    if (buildingScene_) throw std::logic_error("a scene's builder adds a scene to its own clip \"" + name + "\"");
    // Scenes of 10 and 5 frames start at 1 and 11 and end at 10 and 15. An empty timeline still
    // reports one frame, hence the separate case.
    const int first = scenes_.empty() ? 1 : totalFrames() + 1;
    scenes_.push_back({std::move(scene), first, std::move(builder)});
    if (scenes_.size() == 1) showFrame(1);
}

void Clip::animate(Animator animator) {
    // Poses the children at once for the current frame. Inside a builder this is left to
    // showFrame, which runs the scene's animators after enterScene returns.
    if (!buildingScene_) animator(frame_ - 1);
    (buildingScene_ ? sceneAnimators_ : animators_).push_back(std::move(animator));
}

int Clip::totalFrames() const {
    return scenes_.empty() ? 1 : scenes_.back().last();
}

std::string_view Clip::currentLabel() const {
    return scene_ == noScene ? std::string_view() : scenes_[scene_].label;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find_if(scenes_, [label](const Scene& scene) { return scene.label == label; });
    if (found == scenes_.end()) failToFind("label " + std::string(label));
    return found->first;
}

void Clip::play() {
    playing_ = totalFrames() > 1;
    stage_.enlist(*this);
}

// Stopping comes first, so a scene builder that calls play on this clip has the last word.
void Clip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

// Playing comes last, so it overrides a stop made by the scene's builder.
void Clip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void Clip::resetTo(int frame) {
    // No index equals noScene, so showFrame is bound to call enterScene, which still finds the old
    // children in sceneChildren_.
    scene_ = noScene;
    gotoAndStop(frame);
}

void Clip::setOnEnterFrame(Callback handler) {
    onEnterFrame_ = std::move(handler);
    stage_.enlist(*this);
}

void Clip::showFrame(int frame) {
    if (frame < 0 || frame > totalFrames()) failToFind("frame " + std::to_string(frame));
    frame_ = std::max(frame, 1);
    if (scenes_.empty()) return;
    // Finds the first scene whose last frame is not before this one: with scenes ending at 10 and
    // 15, frame 11 gives the second.
    const auto scene = std::ranges::lower_bound(scenes_, frame_, {}, &TimelineScene::last);
    if (const auto index = static_cast<int>(scene - scenes_.begin()); index != scene_) enterScene(index);
    // Animators of the whole timeline go first, so a scene's own can override them. On frame 12 of
    // a scene that starts at 11, they get step 11 and the scene's get step 1.
    for (const Animator& animator : animators_) animator(frame_ - 1);
    for (const Animator& animator : sceneAnimators_) animator(frame_ - scene->first);
}

void Clip::enterScene(int scene) {
    sceneAnimators_.clear();
    while (!sceneChildren_.empty()) removeChild(*sceneChildren_.back());
    // Set before the builder runs, so that currentLabel is right inside it and a jump within the
    // same scene does not enter it again.
    scene_ = scene;
    if (!scenes_[scene].builder) return;
    buildingScene_ = true;
    scenes_[scene].builder(*this);
    buildingScene_ = false;
}

void Clip::nextFrame() {
    if (playing_) {
        // The index is valid here: play sets playing_ only with more than one frame, which takes a
        // scene, and the first scene is entered as it is added.
        const TimelineScene& scene = scenes_[scene_];
        if (frame_ < scene.last() || scene.ending == Ending::GoOn) {
            // The remainder wraps the end of the timeline: of 15 frames, 14 leads to 15 and 15 to
            // 1.
            showFrame(frame_ % totalFrames() + 1);
        } else if (scene.ending == Ending::Loop) {
            // The scene stays the same, so its children are kept and only the animators run again.
            showFrame(scene.first);
        } else {
            stop();
        }
    }
    callSlot(onEnterFrame_);
}

// Geometry

Rect Clip::bounds() const {
    // Either one replaces the box around the children, and extent wins over mask.
    if (extent || mask) return extent ? *extent : *mask;
    Rect all;
    for (const auto& child : children_) all = all.united(child->toParent() * child->bounds());
    return all;
}

bool Clip::isShown() const {
    // The walk ends at the topmost clip, which counts only if it is the stage's root; a detached
    // tree is not shown.
    return visible && (parent() != nullptr ? parent()->isShown() : stage_.isRoot(*this));
}

Clip* Clip::pointerTarget(Point inParent) {
    // Undoes toParent: at x 100 and scale 2, a parent's 140 becomes 20.
    const Point own{(inParent.x - x) / scaleX, (inParent.y - y) / scaleY};
    if (!visible || (mask && !mask->contains(own))) return nullptr;
    // Later children draw on top, so they are asked first, and a hit inside a child beats this
    // clip.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        auto* inner = dynamic_cast<Clip*>(child->get());
        if (Clip* target = inner != nullptr ? inner->pointerTarget(own) : nullptr) return target;
    }
    return (onPress || onTap || onRollOut) && bounds().contains(own) ? this : nullptr;
}

void Clip::drawContent(DrawList& list, const Placement& placement) const {
    Placement inner = placement;
    // Intersecting lets nested masks only narrow the visible area.
    if (mask) inner.clip = inner.clip.intersected(placement.toScreen * *mask);
    for (const auto& child : children_) child->draw(list, inner);
}

}  // namespace sarvento
