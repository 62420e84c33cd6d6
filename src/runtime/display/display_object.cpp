/*
 * Works out how large a piece of art is, where an object lands and whether it is drawn. draw
 * extends the parent's placement with the object's layout, pose and blend, then hands it to
 * drawContent; a clip passes it on to its children, and a graphic appends itself to the list.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/clip.h"

namespace sarvento {
namespace {

Rect extentOf(const Polyline& line) {
    Rect extent;
    // The box around each point is as wide as the line, so even a flat stroke has an area.
    for (const Point point : line.points) extent = extent.united(Rect::around(point, line.width, line.width));
    return extent;
}

template <typename Sized>
Rect extentOf(const Sized& art) {
    return {0, 0, art.size.width, art.size.height};
}

}  // namespace

Rect boundsOf(const Art& art) {
    return std::visit([](const auto& piece) { return extentOf(piece); }, art);
}

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

Point DisplayObject::toStage(Point own) const {
    const Point inParent = toParent() * own;
    return parent_ != nullptr ? parent_->toStage(inParent) : inParent;
}

Matrix DisplayObject::poseMatrix() const {
    Matrix shape = Matrix::scaling(pose.zoom * pose.stretchX, pose.zoom * pose.stretchY);
    if (pose.rotation != 0) shape = Matrix::rotation(pose.rotation) * shape;
    // Shifts the shape back so that the pivot stays put: at zoom 2, a pivot at x 10 would land on
    // 20, so the shift is -10.
    return Matrix::translation(pivot - shape * pivot + pose.offset) * shape;
}

void DisplayObject::draw(DrawList& list, Placement placement) const {
    if (!visible || pose.alpha <= 0 || pose.zoom * pose.stretchX * pose.stretchY == 0) return;
    placement.toScreen = placement.toScreen * toParent() * poseMatrix();
    placement.density = {placement.density.x * scaleX, placement.density.y * scaleY};
    placement.alpha *= std::min(pose.alpha, 1.0);
    placement.brightness *= pose.brightness;
    if (blend != Blend::Normal) placement.blend = blend;
    drawContent(list, placement);
}

Graphic::Graphic(Art art) : art_(std::move(art)) {
    pivot = boundsOf(art_).centre();
}

void Graphic::drawContent(DrawList& list, const Placement& placement) const {
    if (const auto* text = std::get_if<Text>(&art_); text != nullptr && text->text.empty()) return;
    // Skips art that lies wholly outside the clip area.
    if ((placement.toScreen * bounds()).intersected(placement.clip).isEmpty()) return;
    list.push_back({art_, placement});
}

}  // namespace sarvento
