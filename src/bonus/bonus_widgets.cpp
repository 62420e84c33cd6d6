/*
 * Builds named parts of the bonus pages, whose text the pages fill in later by field name.
 */
#include "bonus/bonus_widgets.h"

#include "movie/motion.h"

namespace sarvento {

void addBalanceReadout(Clip& page, Rect area) {
    addReadout(page, area, housePalette, "BALANCE", "balance_txt");
    addWellCaption(page, area, housePalette, "CREDITS", Align::Right).name = "currency_txt";
}

void addPromptLine(Clip& page, Rect area) {
    addPane(page, area, housePalette);
    page.addField("prompt_txt", area.inset(10, 3), promptStyle(area.height * 0.7));
}

void showUsable(Clip& key, bool usable) {
    // Only the look changes; taps are for the page to refuse.
    key.pose.alpha = usable ? 1 : 0.4;
}

Clip& addFlourish(Clip& parent, int frames) {
    constexpr int fadeFrames = 6;
    Clip& flourish = addOneShot(parent, frames);
    flourish.animate([&flourish, frames](int step) {
        // Of 20 frames, steps 0 and 19 give 0 and steps 6 to 13 give 1.
        flourish.pose.alpha = progress(std::min(step, frames - 1 - step), 0, fadeFrames);
    });
    return flourish;
}

}  // namespace sarvento
