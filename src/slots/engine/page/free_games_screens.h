#pragma once

#include "slots/engine/page/reels.h"

namespace sarvento {

/// What the page shows and plays around a series of free games. When each step comes is the page's business.
class FreeGamesScreens : public SlotPart {
public:
    FreeGamesScreens(const SlotPart& part, Reels& reels) : SlotPart(part), reels(reels) {}

    /// Announces the award or retrigger of the latest spin, until it is time for the prompt.
    virtual void presentAward(Callback onReady);
    /// The page now waits for a press.
    virtual void showPrompt() {}
    virtual void hideAward();
    /// The total of the series so far, wherever the game shows it besides the dashboard.
    virtual void showRunningTotal(Credits total);
    /// The series is over, but the record's counters still stand.
    virtual void showEnd();
    virtual void hideEnd();

protected:
    /// The frames of the big message.
    enum class Banner { Award = 1, End = 2, Retrigger = 3 };

    virtual void showAward();
    /// Shows the big message, and gives the clip that holds its texts.
    Clip& showBanner(Banner banner) const;
    void showIndicators(bool visible) const;

    Reels& reels;
};

}  // namespace sarvento
