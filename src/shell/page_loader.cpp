/*
 * Hangs a page in the host's page frame and, on removal, resets the shared services so that timers
 * and callbacks do not reach back into the old page.
 */
#include "shell/page_loader.h"

#include <utility>

#include "shell/game_client.h"
#include "sound/sound_manager.h"
#include "terminal/sync_timer.h"

namespace sarvento {

Clip& PageLoader::pageFrame() const {
    return holder_.clip("screen_mc").clip("page_frame_mc");
}

// Does not take out a page already there, so unloadPage() has to come first.
void PageLoader::loadPage(std::unique_ptr<Clip> page) {
    current_mc = &pageFrame().addChild(std::move(page));
}

void PageLoader::unloadPage() {
    if (current_mc == nullptr) return;
    pageFrame().removeChild(*std::exchange(current_mc, nullptr));
    holder_.intervalsHolder().clearAll();
    holder_.inputInterface().disableCtrlBtns();
    holder_.inputInterface().clearCtrlBlocking();
    SoundManager::removeAllSounds();
    holder_.showCredits = doNothing;
    holder_.showCurrency = doNothing;
    holder_.showDenomination = doNothing;
    holder_.updateCardsBonus = doNothing;
    SyncTimer::sharedInstance().onTick = doNothing;
}

}  // namespace sarvento
