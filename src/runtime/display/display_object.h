#pragma once

#include <string>

#include "runtime/display/art.h"

namespace sarvento {

class Clip;

/// What an animation does to an object. It changes only the look: sizes and taps go by the object at rest.
struct Pose {
    Point offset;
    double zoom = 1;
    double stretchX = 1;
    double stretchY = 1;
    double rotation = 0;  // Degrees, clockwise.
    double alpha = 1;
    double brightness = 1;  // 0 is black and 2 is white.
};

/// A node of the display list.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    double x = 0;
    double y = 0;
    /// For layout: the art is rasterised anew, and sharp, for every scale. Animations use the pose instead.
    double scaleX = 1;
    double scaleY = 1;
    bool visible = true;
    Blend blend = Blend::Normal;
    Pose pose;
    /// What the pose zooms and turns about, in the object's own units: a graphic's centre, a clip's origin.
    Point pivot;

    Clip* parent() const { return parent_; }
    void moveTo(Point position);

    /// In the object's own units.
    virtual Rect bounds() const = 0;
    double width() const { return bounds().width * scaleX; }
    double height() const { return bounds().height * scaleY; }
    void setWidth(double width) { scaleX = width / bounds().width; }
    void setHeight(double height) { scaleY = height / bounds().height; }

    Matrix toParent() const { return {.xx = scaleX, .yy = scaleY, .dx = x, .dy = y}; }
    Point toStage(Point own) const;

    /// Appends what shows of the object, given its parent's placement.
    void draw(DrawList& list, Placement placement) const;

protected:
    virtual void drawContent(DrawList& list, const Placement& placement) const = 0;

private:
    friend class Clip;

    Matrix poseMatrix() const;

    Clip* parent_ = nullptr;
};

/// A leaf: one piece of art.
class Graphic : public DisplayObject {
public:
    explicit Graphic(Art art);

    const Art& art() const { return art_; }
    Rect bounds() const override { return boundsOf(art_); }

protected:
    void drawContent(DrawList& list, const Placement& placement) const override;

    Art art_;
};

class TextField final : public Graphic {
public:
    explicit TextField(Text text) : Graphic(std::move(text)) {}

    const std::string& text() const { return std::get<Text>(art_).text; }
    void setText(std::string text) { std::get<Text>(art_).text = std::move(text); }
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }
};

}  // namespace sarvento
