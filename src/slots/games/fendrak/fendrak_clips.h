#pragma once

// The clips that only this game has, and the labels by which its page drives them.

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

// A symbol's labels, besides its win.
constexpr const char* dimmedLabel = "f2";
constexpr const char* markedLabel = "f3";
constexpr const char* awardLabel = markedLabel;  // The book is never the special symbol.
constexpr const char* expandedLabel = "f4";

// The pieces of the frame around the reels. All fill with potion; only the top one seethes and flares.
inline constexpr std::array frameSides{"top_mc", "bottom_mc", "left_mc", "right_mc"};
inline constexpr std::array frameSeparators{"sep0_mc", "sep1_mc", "sep2_mc", "sep3_mc"};
constexpr const char* fillingLabel = "f1";
constexpr const char* seethingLabel = "f0";
constexpr const char* flaringLabel = "f2";

void buildFendrakSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol);
/// A symbol on the ground that marks it as the special one.
void addMarkedSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol, Rect area);

/// Adds `background_mc`.
void addPotionFrame(Clip& page, const SlotTheme& theme);

/// Adds `bonus_book_mc`, hidden.
void addBook(Clip& page, const SlotTheme& theme);
/// The award banner, on whose lectern the book opens.
void addLecternBanner(Clip& frame, const SlotTheme& theme);
/// Leaves the special symbol on that banner's lectern, for when the book has moved aside.
void showOnLectern(const Clip& banner, Symbol symbol);

}  // namespace sarvento
