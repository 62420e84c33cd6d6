#pragma once

#include <memory>

#include "runtime/display/clip.h"

namespace sarvento {

class GameClient;

/// Puts a page into the host's screen area, and takes it out again.
class PageLoader {
public:
    explicit PageLoader(GameClient& holder) : holder_(holder) {}

    void loadPage(std::unique_ptr<Clip> page);
    /// Also resets everything that the page may have set in the shared services.
    void unloadPage();

    Clip* currentPage() const { return current_mc; }

private:
    Clip& pageFrame() const;

    GameClient& holder_;
    Clip* current_mc = nullptr;
};

}  // namespace sarvento
