#pragma once

#include "movie/style.h"
#include "runtime/display/clip.h"

namespace sarvento {

void addShadow(Clip& clip, Rect area, double radius);
/// A raised plate with a metal rim.
void addPanel(Clip& clip, Rect area, const Palette& palette);
/// A dark recess, for a figure or a message.
void addWell(Clip& clip, Rect area, const Palette& palette);
/// A dark pane through which the picture behind still shows.
void addPane(Clip& clip, Rect area, const Palette& palette);
/// Small print along the top of the well at `area`.
TextField& addWellCaption(Clip& clip, Rect area, const Palette& palette, const std::string& caption,
                          Align align = Align::Left);
/// A well with a caption at its upper left and the amount `fieldName` on the right.
TextField& addReadout(Clip& clip, Rect area, const Palette& palette, const std::string& caption,
                      const std::string& fieldName, Color color = amountGold);

/// Makes a clip sink in while it is pressed.
void addPressedLook(Clip& clip);
/// A glossy key without a label. What is added to it stands in units from the key's top left corner.
Clip& addKey(Clip& parent, const std::string& name, Rect area, Paint face);
Clip& addButton(Clip& parent, const std::string& name, Rect area, Paint face, const std::string& label);

}  // namespace sarvento
