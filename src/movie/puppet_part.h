#pragma once

#include "runtime/display/clip.h"

namespace sarvento {

/// One picture of a jointed figure. Its points are in the figure's units.
struct PuppetPart {
    const char* picture;
    /// Of the picture's view box.
    Point corner;
    /// What its pose turns it about.
    Point joint;
};

/// With a `shift`, the same picture serves as the limb of the far side.
inline Graphic& addPart(Clip& figure, const PuppetPart& part, Point shift = {}) {
    Graphic& picture = figure.addPictureAt(part.picture, part.corner + shift);
    picture.pivot = part.joint - part.corner;
    return picture;
}

}  // namespace sarvento
