#pragma once

#include "runtime/display/geometry.h"

namespace sarvento {

/// The stage, as large as it fits in a window, in its middle.
class Letterbox {
public:
    Letterbox(Size stage, Size window)
        : window_(window),
          scale_(std::min(window.width / stage.width, window.height / stage.height)),
          corner_{roundHalfUp((window.width - stage.width * scale_) / 2),
                  roundHalfUp((window.height - stage.height * scale_) / 2)} {}

    Matrix toScreen() const { return Matrix::translation(corner_) * Matrix::scaling(scale_, scale_); }

    /// The point is given in shares of the window's width and height, which are the same at any pixel density.
    Point toStage(Point share) const {
        return (Point{share.x * window_.width, share.y * window_.height} - corner_) * (1 / scale_);
    }

private:
    Size window_;
    double scale_;
    Point corner_;
};

}  // namespace sarvento
