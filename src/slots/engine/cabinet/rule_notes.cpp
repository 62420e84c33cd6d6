/*
 * Words the rules from the same config that the game is played by, so that a changed number
 * changes its text. Each function picks its phrases by a flag or a pay, and `standardNotes` puts
 * all of them in reading order. Pictures are given with their folder, which `SlotTheme::picture`
 * leaves as it is.
 */
#include "slots/engine/cabinet/rule_notes.h"

namespace sarvento {

RuleNote linesNote(const SlotTheme& theme) {
    const std::string choice = theme.config.choosesLines
                                   ? "Play 1, 3, 5, 7 or 9 lines."
                                   : "All " + std::to_string(theme.config.lineCount()) + " lines always play.";
    return {"common/lines", "LINE WINS",
            choice +
                " Equal symbols in a row from the leftmost reel win. Each line pays its best run, times the bet "
                "per line."};
}

RuleNote wildNote(const SlotTheme& theme) {
    return {theme.pictureOf(theme.config.wildSlotIndex), "WILD",
            std::string("Stands in for every symbol but the scatter") +
                (theme.config.wildMulti > 1 ? ", and doubles the win that it helps to make" : "") +
                ". A run of wilds alone has pays of its own."};
}

RuleNote scatterNote(const SlotTheme& theme) {
    const Symbol scatter = theme.config.bonusSlotIndex;
    // The pay for two scatters decides the word: anything above 0 gives "Two", otherwise the text
    // starts at "Three".
    return {theme.pictureOf(scatter), "SCATTER",
            std::string(theme.config.pay(scatter, 2) > 0 ? "Two" : "Three") +
                " or more pay anywhere on the reels, times the total bet, on top of any line wins."};
}

RuleNote freeGamesNote(const SlotTheme& theme) {
    const SlotConfig& config = theme.config;
    // With 15 games, retriggers and a multiplier of 3 this reads "Three or more scatters win 15
    // free games, even during free games. Every win in them counts 3 times." The list of free
    // games must not be empty, as `front` needs an entry.
    std::string text = "Three or more scatters win " + std::to_string(config.freeGames.front()) + " free games";
    text += config.retriggers ? ", even during free games." : ", except during free games.";
    if (config.bonusMulti > 1) text += " Every win in them counts " + std::to_string(config.bonusMulti) + " times.";
    return {"common/coins", "FREE GAMES", text};
}

RuleNote gambleNote() {
    return {"cards/pair", "GAMBLE",
            "After a win, press GAMBLE and guess red or black: double or nothing, up to " +
                std::to_string(SlotRound::maxGambleSteps) + " times. Press TAKE to keep what you have."};
}

RuleNote autoPlayNote() {
    return {
        "common/auto", "AUTO PLAY",
        "Hold START for over two seconds and let go: the reels spin and wins are taken for you. Press START to stop."};
}

std::vector<RuleNote> standardNotes(const SlotTheme& theme) {
    // Six notes are as many as one rules page holds. A game without free games has to choose its
    // notes singly, because of `freeGamesNote`.
    return {linesNote(theme), wildNote(theme), scatterNote(theme), freeGamesNote(theme), gambleNote(), autoPlayNote()};
}

}  // namespace sarvento
