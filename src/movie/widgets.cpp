/*
 * Builds panels, wells, readouts and keys out of plain boxes and text. Each function adds its
 * shapes to the given clip from back to front, so the shadow goes in first and the label last.
 * Colours come from the caller's palette, except for the brass, ink and white of the keys.
 */
#include "movie/widgets.h"

namespace sarvento {

void addShadow(Clip& clip, Rect area, double radius) {
    // The box sticks out 2.5 to the right and 1 + 3 = 4 below, and nothing at the left or top.
    clip.addBox({area.x, area.y + 1, area.width + 2.5, area.height + 3}, {.fill = rgb(0, 0.45), .radius = radius + 2});
}

void addPanel(Clip& clip, Rect area, const Palette& palette) {
    addShadow(clip, area, 10);
    clip.addBox(area, {.fill = palette.panel, .radius = 10, .border = palette.trim, .borderWidth = 2});
}

void addWell(Clip& clip, Rect area, const Palette& palette) {
    clip.addBox(area, {.fill = palette.well, .radius = 6, .border = palette.wellBorder, .borderWidth = 1});
}

void addPane(Clip& clip, Rect area, const Palette& palette) {
    const Paint glass{palette.panel.top.withAlpha(0.88), palette.well.withAlpha(0.9)};
    clip.addBox(area, {.fill = glass, .radius = 9, .border = palette.trim, .borderWidth = 1.2});
}

TextField& addWellCaption(Clip& clip, Rect area, const Palette& palette, const std::string& caption, Align align) {
    return clip.addText(caption, {area.x + 8, area.y + 2, area.width - 16, 12},
                        captionStyle(palette.caption, align, 10));
}

TextField& addReadout(Clip& clip, Rect area, const Palette& palette, const std::string& caption,
                      const std::string& fieldName, Color color) {
    addWell(clip, area, palette);
    addWellCaption(clip, area, palette, caption);
    // The amount lies below the caption, so that however long it grows the two never meet.
    const double height = area.height - 14;
    // An area 40 high gives a field from 12 to 38, which leaves 2 free at the bottom, with
    // lettering of size 27.
    return clip.addField(fieldName, {area.x + 8, area.y + 12, area.width - 16, height},
                         amountStyle(height * 1.04, color));
}

void addPressedLook(Clip& clip) {
    // The handler refers to the clip that stores it, so the clip must stay where it is in memory.
    // Release resets offset and brightness outright, so any other value set on them is lost.
    clip.showPressed = [&clip](bool pressed) {
        clip.pose.offset = pressed ? Point{0.5, 1.5} : Point{};
        clip.pose.brightness = pressed ? 0.8 : 1;
    };
}

Clip& addKey(Clip& parent, const std::string& name, Rect area, Paint face) {
    Clip& key = parent.addClip(name, {area.x, area.y});
    const Rect own{0, 0, area.width, area.height};
    key.extent = own;
    addShadow(key, own, 12);
    key.addBox(own, {.fill = brassPaint, .radius = 12, .border = ink, .borderWidth = 1});
    key.addBox(own.inset(4), {.fill = face, .radius = 9, .border = ink, .borderWidth = 1});
    // The gloss covers the upper part and fades out downwards: on a key of 100 by 50 it is 86 by
    // 18.
    key.addBox({7, 6, own.width - 14, own.height * 0.36},
               {.fill = {white.withAlpha(0.5), white.withAlpha(0.02)}, .radius = 7});
    addPressedLook(key);
    return key;
}

Clip& addButton(Clip& parent, const std::string& name, Rect area, Paint face, const std::string& label) {
    Clip& key = addKey(parent, name, area, face);
    // The label belongs to the key's clip, so it sinks along with it.
    key.addText(label, key.bounds().inset(10, 6), headingStyle(Font::Display, area.height * 0.56, white));
    return key;
}

}  // namespace sarvento
