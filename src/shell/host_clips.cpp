/*
 * Builds two clips and registers them with the library: the host, with its wings, casing, button
 * columns and masked screen, and a single control button. The button carries the labels as frames,
 * and its lamp clip switches the current label between unlit, lit and pressed. The child names are
 * a contract: PageLoader looks up screen_mc and page_frame_mc, and InputInterface drives text_mc
 * and status_mc by frame number.
 */
#include "shell/host_clips.h"

#include "movie/widgets.h"
#include "shell/input.h"

namespace sarvento {
namespace {

constexpr double columnWidth = 80;
constexpr Rect buttonArea{0, 0, columnWidth, 96};

struct ButtonFace {
    const char* picture;
    const char* job;
    const char* unit = "";
    /// What the button does at other times.
    const char* otherJob = "";
};

// The order is that of Input, because InputInterface shows frame i + 1 for button i: START stands
// at index 7, the value of Input::Start.
constexpr std::array<ButtonFace, buttonCount> faces{{{"host/button_violet", "MENU"},
                                                     {"host/button_teal", "INFO"},
                                                     {"host/button_red", "1", "LINE", "RED"},
                                                     {"host/button_pearl", "3", "LINES"},
                                                     {"host/button_pearl", "5", "LINES"},
                                                     {"host/button_pearl", "7", "LINES"},
                                                     {"host/button_blue", "9", "LINES", "BLACK"},
                                                     {"host/button_green", "START", "TAKE", "HOLD: AUTO"},
                                                     {"host/button_amber", "BET", "", "GAMBLE"},
                                                     {"host/button_amber", "MAX", "BET"}}};

void addFace(Clip& clip, const ButtonFace& face, bool lit) {
    const Color lettering = lit ? ink : rgb(0x8d91a3);
    const bool hasUnit = *face.unit != '\0';
    const bool hasOtherJob = *face.otherJob != '\0';
    // Each extra line lifts the job to make room: MENU starts at 35, BET with its tab at 25, and
    // button 1 with both at 16, its unit then ending at 58, above the tab at 63.
    const double top = 35 - (hasUnit ? 9 : 0) - (hasOtherJob ? 10 : 0);
    clip.addPicture(lit ? face.picture : "host/button_off", buttonArea);
    clip.addText(face.job, {12, top, 56, 26}, amountStyle(27, lettering, Align::Centre));
    clip.addText(face.unit, {12, top + 26, 56, 16}, amountStyle(17, lettering, Align::Centre));
    if (!hasOtherJob) return;
    const Rect tab{13, 63, 54, 17};
    clip.addBox(tab, {.fill = ink.withAlpha(lit ? 0.85 : 0.5), .radius = 6});
    clip.addText(face.otherJob, tab.inset(3, 1), amountStyle(15, lit ? white : lettering, Align::Centre));
}

void buildButton(Clip& button) {
    button.extent = buttonArea;
    Clip& label = button.addClip("text_mc");
    for (const ButtonFace& face : faces) {
        label.addFrame([&face](Clip& frame) {
            // Unlit first, lit second: the lamp tells the two apart only as front and back child.
            addFace(frame.addClip(), face, false);
            addFace(frame.addClip(), face, true);
        });
    }
    // The lamp has no picture of its own: its frames choose the unlit or the lit face, and press it in.
    enum Step { Off, On, Pressed };
    Clip& lamp = button.addClip("status_mc");
    lamp.addScene({.frames = 3});
    // Steps count from 0 and frames from 1, so Look::Off, frame 1, arrives here as step 0. Each
    // step sets both faces and the whole pose, so a release needs no undoing of its own.
    lamp.animate([&label](int step) {
        label.children().front()->visible = step == Off;
        label.children().back()->visible = step != Off;
        label.pose = step == Pressed ? Pose{.offset = {0.5, 2}, .brightness = 0.78} : Pose{};
    });
}

void addColumn(Clip& host, const char* name) {
    Clip& column = host.addClip(name);
    column.addPictureAt("host/column");
    column.addClip("buttons_frame_mc");
}

void addMessageBox(Clip& screen) {
    const Rect area{90, 190, 460, 100};
    Clip& box = screen.addClip("message_box_mc");
    addPanel(box, area, housePalette);
    box.addPicture("common/coins", {area.x + 10, area.y + 10, 80, 80});
    box.addField("message_txt", {area.x + 96, area.y + 14, 350, 48}, headingStyle(Font::Display, 40));
    box.addField("add_message_txt", {area.x + 96, area.y + 56, 350, 16}, captionStyle(white, Align::Centre));
    box.addText("TAP TO CLOSE", {area.x + 96, area.y + 72, 350, 16},
                captionStyle(housePalette.caption, Align::Centre, 12));
    box.addClip("add_mc");
}

void buildHost(Clip& host) {
    host.addClip("bgleft_mc").addPictureAt("host/wing_left");
    host.addClip("bgright_mc").addPictureAt("host/wing_right");
    host.addClip("casing_mc").addPictureAt("host/casing");
    addColumn(host, "buttons_left_mc");
    addColumn(host, "buttons_right_mc");
    Clip& screen = host.addClip("screen_mc");
    screen.mask = pageArea;
    screen.addClip("page_frame_mc");
    // Added after page_frame_mc so that the box lies over whatever page is loaded.
    addMessageBox(screen);
}

}  // namespace

void addHostClips(Library& library) {
    library.addClip("GameClient", buildHost);
    library.addClip("MainCtrlBtn", buildButton);
}

}  // namespace sarvento
