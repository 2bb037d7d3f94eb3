// The round buttons of the menus and dialogs, and the controller's buttons.
#include "interface/album.hpp"
#include "interface/motifs/fittings.hpp"
#include "interface/motifs/goods.hpp"
#include "interface/motifs/magic.hpp"

namespace bake::interface {
namespace {

constexpr int kDialogButton = 56, kMenuButton = 82, kCornerButton = 108, kPlayButton = 160, kPadButton = 60;
// Keeps a sign clear of the rim: a motif that reaches 50 units from the centre ends at 30.
constexpr double kSignScale = 0.6;

// The folders of "gfx/console/": the fallback, every build, and the consoles that name themselves.
constexpr const char* kDevices[] = {"",           "android/", "ios/",   "amazon/",     "ouya/",        "xiaomi/",
                                    "gamestick/", "mac/",     "win32/", "razerforge/", "razerforgetv/"};

Drawing button(const Finish& face, const Drawing& motif) {
    // Copies the face and the motif into the drawing, so temporaries passed by a caller, such as
    // the result of gearSign, need not outlive this call.
    return [=](Brush b) {
        roundel(b, face);
        motif(b.scaled(kSignScale));
    };
}

// Wraps a bare shape as a motif and hands it to the overload above, so that signs and motifs get
// the same face and scale.
Drawing button(const Finish& face, const Shape& sign) {
    return button(face, [=](Brush b) { b.paint(sign, kSign.plate(8)); });
}

Drawing switchedOff(const Drawing& on) {
    return [=](Brush b) {
        on(b);
        // The slash is painted after the drain so that it keeps its ruby colour.
        b.drain();
        b.paint(line("M-26 26 L26 -26", 8), kRuby);
    };
}

void playButton(Brush b) {
    b.paint(star(16, 49.5, 42), kDarkIron.cut(3));
    // Builds the button and draws it at once. Its scale multiplies with that of the sign, which
    // ends at 0.88 * 0.6 = 0.528, and it leaves the sixteen iron teeth showing around the face.
    button(kEmerald, playSign())(b.scaled(0.88));
}

void quality(Brush b) {
    jewel(b.at(0, 6), kIce);
    sparkle(b.at(28, -26, 0.5), 0xffffff);
}

void speechBubble(Brush b) {
    // Bubble and tail are joined before painting, so no outline cuts across where they meet.
    b.paint(oval(0, -6, 46, 35) + area("M-26 14 L-32 44 L2 24 Z"), kSign.plate(8));
    b.paint(disc(20, -6, 6).twinned() + disc(0, -6, 6), kBlue.sunk().bare());
}

void doorway(Brush b) {
    // The path is left open: it starts at y = -22 and ends at y = 22 on the right side, and the
    // arrow passes through that gap. The negative x scale below mirrors backSign.
    b.paint(line("M14 -22 L14 -38 L-34 -38 L-34 38 L14 38 L14 22", 11), kSign);
    b.paint(backSign().scaled(-0.7, 0.7).moved(16, 0), kSign);
}

Drawing storeBadge(const Finish& face, double deviceWidth) {
    return [=](Brush b) {
        tile(b, face, kSteel);
        b.paint(box(0, 0, deviceWidth, 70, 8), kDarkIron.plate(3));
        // The screen is 9 units narrower than the device, 4.5 on either side. Its centre at -2
        // leaves 6 units above and 10 below; the arrow shares that centre.
        b.paint(box(0, -2, deviceWidth - 9, 54, 3), wash(0xf4fbff, 0xb8d4ee));
        b.at(0, -2, 0.36).paint(downloadSign(), face);
    };
}

// A face button shows its colour and, for those who cannot tell colours apart, its place among the four.
Drawing faceButton(const Finish& colour, double degreesFromTop) {
    return [=](Brush b) {
        roundel(b, colour, kDarkIron);
        b.paint(disc(0, -19, 8).around(4), wash(0x000000, 0x000000, 0.35f));
        // The angle picks one of the four dark dots, in quarter turns from the top. The white disc
        // has a radius of 11 against their 8, so it hides the dot beneath it completely.
        b.turned(degreesFromTop).paint(disc(0, -19, 11), kWhite);
    };
}

void leftShoulder(Brush b) {
    // The left corner has a wide curve and the right one a tight curve. The right shoulder button
    // is this same drawing mirrored, arrow included.
    b.paint(area("M-47 30 L-47 4 Q-44 -30 -6 -30 L38 -30 Q47 -30 47 -20 L47 30 Z"), kIron.plate(8));
    b.at(2, 2, 0.58).paint(backSign(), kWhite.plate());
}

// The folder must end in a slash, for the names are appended directly. The eleven device folders
// receive the same six pictures.
void addController(Album& album, const std::string& folder) {
    album.icon(folder + "yellow", kPadButton, faceButton(kAmber, 0));
    album.icon(folder + "red", kPadButton, faceButton(kRuby, 90));
    album.icon(folder + "green", kPadButton, faceButton(kEmerald, 180));
    album.icon(folder + "blue", kPadButton, faceButton(kSapphire, 270));
    album.icon(folder + "l1", kPadButton, leftShoulder);
    album.icon(folder + "r1", kPadButton, [](Brush b) { leftShoulder(b.mirrored()); });
}

void addDecorEditor(Album& album) {
    // One upward arrow, repeated in four directions. Its shaft spans y from -29 to 1, so it
    // overlaps both the head, which begins at -27, and the centre, and the four copies merge into
    // one shape.
    const Shape arrows = (area("M0 -48 L17 -27 L-17 -27 Z") + box(0, -14, 11, 30)).around(4);
    const Shape swap = (area("M44 -18 L18 -40 L18 4 Z") + box(-10, -18, 60, 13)).around(2);
    // The hole cut from the back sheet is 62 wide against the front sheet's 50, which leaves a gap
    // of 6 units. Without it the two would run together, as they are painted as one shape.
    const Shape copies = (box(-11, -11, 50, 50, 6) - box(11, 11, 62, 62, 10)) + box(11, 11, 50, 50, 6);
    const auto add = [&](const std::string& name, const Finish& face, const Shape& sign) {
        album.icon("image/editor/" + name, kMenuButton, button(face, sign));
    };
    add("mode_none", kOak, ring(0, 0, 32, 12) + line("M-22 22 L22 -22", 12));
    add("mode_add", kBlue, plusSign());
    add("mode_move", kBlue, arrows);
    add("mode_change", kBlue, swap);
    add("mode_clone", kBlue, copies);
    add("save", kEmerald, downloadSign());
}

} // namespace

void addButtons(Album& album) {
    album.icon("image/button/ok", kDialogButton, button(kEmerald, tickSign()));
    album.icon("image/button/cancel", kDialogButton, button(kRuby, crossSign()));
    album.icon("image/button/plus", kDialogButton, button(kOak, plusSign()));
    album.icon("image/button/minus", kDialogButton, button(kOak, minusSign()));

    album.icon("image/gui/btn_play", kPlayButton, playButton);
    album.icon("image/gui/btn_play_ouya", kCornerButton, playButton);
    album.icon("image/gui/btn_gear", kCornerButton, button(kOak, gearSign()));
    album.icon("image/gui/btn_dice", kCornerButton, button(kOak, [](Brush b) { die(b.turned(14)); }));
    album.icon("image/gui/btnDonat", 30, button(kEmerald, plusSign()));

    const auto menuButton = [&](const std::string& name, Drawing drawing) {
        album.icon("image/gui/" + name, kMenuButton, std::move(drawing));
    };
    menuButton("btn_pause", button(kOak, pauseSign()));
    menuButton("btn_next", button(kEmerald, playSign()));
    menuButton("btn_close", button(kRuby, doorway));
    menuButton("ico_exit_ouya", button(kRuby, doorway));
    menuButton("btn_sound", button(kOak, speakerSign()));
    // The off state wraps the same drawing as the on state, so a change of sign must be made in
    // both lines to keep the pair alike.
    menuButton("btn_sound_off", switchedOff(button(kOak, speakerSign())));
    menuButton("btn_music", button(kOak, noteSign()));
    menuButton("btn_music_off", switchedOff(button(kOak, noteSign())));
    menuButton("btn_high_on", button(kOak, quality));
    menuButton("btn_high_off", switchedOff(button(kOak, quality)));
    menuButton("btn_credits", button(kOak, scroll));
    menuButton("btn_twitter", button(kBlue, speechBubble));
    menuButton("btn_gpgs", button(kPurple, gamepadSign()));

    addDecorEditor(album);

    album.icon("mobiles/AppStore", 60, storeBadge(kPurple, 58));
    album.icon("mobiles/GooglePlay", 60, storeBadge(kGreen, 44));

    for (const char* device : kDevices)
        addController(album, std::string("gfx/console/") + device);
}

} // namespace bake::interface
