#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/library.h"

namespace sarvento {

class Stage;

/// What a playing clip does after the last frame of a scene.
enum class Ending { Stop, Loop, GoOn };

/// A stretch of a clip's timeline.
struct Scene {
    std::string label;  // Names its first frame.
    int frames = 1;
    Ending ending = Ending::GoOn;
};

/// Poses children for one frame. `step` counts from 0 at the first frame of the scene.
using Animator = std::function<void(int step)>;

/// A container with a timeline.
///
/// The timeline is a run of scenes. Entering a scene runs its builder; the children and animators which that adds are
/// dropped when the scene is left, so every scene starts fresh. What is added outside a scene's builder stays.
///
/// Frames count from 1, and frame 0 shows the first. A clip stands still until it is told to play, and holds its frame
/// while it does not show. A missing child, label or frame is a programming error, and throws.
class Clip : public DisplayObject {
public:
    Clip();
    /// An instance of a clip of the library.
    explicit Clip(std::string_view className);
    ~Clip() override;

    // Children

    template <typename Child>
    Child& addChild(std::unique_ptr<Child> child) {
        Child& added = *child;
        adopt(std::move(child));
        return added;
    }
    Clip& addClip(std::string name = {}, Point position = {});
    Clip& addInstance(std::string_view className, Point position = {});
    Graphic& addPicture(std::string_view asset, Rect area);
    /// At the picture's own size.
    Graphic& addPictureAt(std::string_view asset, Point topLeft = {});
    Graphic& addBox(Rect area, const BoxStyle& style);
    Graphic& addPolyline(std::vector<Point> points, double width, Color color);
    TextField& addText(std::string text, Rect area, const TextStyle& style);
    /// An empty text field, for code to fill.
    TextField& addField(std::string name, Rect area, const TextStyle& style);

    /// The child lives on until the end of the event, so its own handler may remove it.
    void removeChild(const DisplayObject& child);
    void removeChildren();
    /// Draws this clip after all its siblings.
    void bringToFront();

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    DisplayObject* findChild(std::string_view name) const;
    Clip& clip(std::string_view name) const;
    Clip& clipAt(std::size_t index) const;
    TextField& field(std::string_view name) const;

    // Timeline

    void addScene(Scene scene, ClipBuilder builder = {});
    void addFrame(ClipBuilder builder = {}) { addScene({}, std::move(builder)); }
    /// Outside a scene's builder, the animator runs along the whole timeline.
    void animate(Animator animator);

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label of the scene on show.
    std::string_view currentLabel() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    /// As `gotoAndStop`, but the scene starts fresh even when it is the one on show.
    void resetTo(int frame);

    /// Called on every frame, after the timeline has moved. An empty handler detaches.
    void setOnEnterFrame(Callback handler);

    // Pointer. A clip takes pointer events when it has one of these handlers; the topmost such clip gets them.

    Callback onPress;
    /// Pressed and released without leaving the clip.
    Callback onTap;
    /// A press has ended otherwise than in a tap.
    Callback onRollOut;
    /// For a clip's builder: shows or ends the pressed look.
    std::function<void(bool)> showPressed;

    /// The clip's size and tap area, where that is not simply the box around its children.
    std::optional<Rect> extent;
    /// Nothing outside shows or takes taps. It stays upright on the screen.
    std::optional<Rect> mask;

    Rect bounds() const override;
    /// On the stage, and visible with all its parents.
    bool isShown() const;

protected:
    virtual void onAddedToStage() {}
    void drawContent(DrawList& list, const Placement& placement) const override;

private:
    friend class Stage;

    struct TimelineScene : Scene {
        int first = 1;
        ClipBuilder builder;

        int last() const { return first + frames - 1; }
    };
    static constexpr int noScene = -1;

    void adopt(std::unique_ptr<DisplayObject> child);
    Graphic& addGraphic(Art art, Point position);
    int frameOf(std::string_view label) const;
    void showFrame(int frame);
    void enterScene(int scene);
    bool wantsFrames() const { return playing_ || onEnterFrame_; }
    void nextFrame();
    Clip* pointerTarget(Point inParent);
    [[noreturn]] void failToFind(const std::string& what) const;

    Stage& stage_;
    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::vector<Animator> animators_;
    Callback onEnterFrame_;

    std::vector<TimelineScene> scenes_;
    int scene_ = noScene;
    int frame_ = 1;
    bool playing_ = false;
    bool buildingScene_ = false;
    std::vector<const DisplayObject*> sceneChildren_;
    std::vector<Animator> sceneAnimators_;
};

}  // namespace sarvento
