// The pictures of the options scene, the ability tree and the old shop.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

namespace bake::interface {
namespace {

constexpr int kBarButton = 84, kProductButton = 100, kActionButton = 128, kSkillFrame = 72;

// Everything is captured by value, because the Drawing is kept in the album and painted long after
// the arguments have gone. The motif shrinks to 0.68, so its reach of 50 becomes 34 and leaves the
// rim of the mount in view.
Drawing mounted(void (*mount)(Brush, const Finish&, const Finish&), const Finish& face, const Drawing& motif) {
    return [=](Brush b) {
        mount(b, face, kGold);
        motif(b.scaled(0.68));
    };
}

Drawing sign(const Shape& shape) {
    return [=](Brush b) { b.scaled(0.9).paint(shape, kSign.plate(8)); };
}

// The draining must follow the button, as it works on what has already been painted.
Drawing greyed(const Drawing& button) {
    return [=](Brush b) {
        button(b);
        b.drain();
    };
}

// The button at rest and, under the same name with an "O", pressed.
void addPressable(Album& album, const std::string& path, int size, const Drawing& button) {
    album.icon(path, size, button);
    // Pressed, the button is a little smaller within a picture of the same size, so the two can be
    // exchanged without moving anything.
    album.icon(path + "O", size, [=](Brush b) {
        button(b.scaled(0.93));
        b.kindle();
    });
}

void addBottomBar(Album& album) {
    const auto add = [&](const std::string& path, const Drawing& motif) {
        addPressable(album, path, kBarButton, mounted(roundel, kOak, motif));
    };
    // The same motif is made twice, in different folders: here at double size, and at the usual
    // size on the next line.
    addPressable(album, "image/buttonNorm/btnMenu", 2 * kBarButton, mounted(roundel, kOak, sign(listSign())));
    add("image/button/btnMenu", sign(listSign()));
    add("image/button/btnAchiv", [](Brush b) { cup(b, kGold); });
    add("image/button/btnPremium", [](Brush b) { jewel(b.at(0, 4), kSapphire); });
    add("image/button/btnUnit2", [](Brush b) { helmet(b, kSilver, kRed); });
    add("image/button/btnMap", foldedMap);
    album.panel("image/button/icoBtnSelect", 110, 100, [](Brush b) { b.glow(disc(0, 0, 38), kHighlight, 18); });
}

void addAbilityTree(Album& album) {
    album.icon("image/button/icoAbilityDis", kSkillFrame, [](Brush b) { tile(b, kWell, kDarkIron); });
    album.icon("image/button/icoAbility", kSkillFrame, [](Brush b) { tile(b, matte(0x3562b0, 0x1a2f66), kSteel); });
    album.icon("image/button/icoAbilityMax", kSkillFrame, [](Brush b) { tile(b, matte(0x9c2a26, 0x59141b), kGold); });
    // One box cut out of another leaves a frame 3.5 thick in the motif's units. At size 82 an icon
    // is scaled by 0.8, so it comes out 2.8 thick.
    album.icon("image/button/icoAbilSelect", 82,
               [](Brush b) { highlight(b, box(0, 0, 86, 86, 17) - box(0, 0, 79, 79, 14)); });
    // A panel, unlike an icon, counts in true units and gets no drop shadow, so these boxes are
    // real sizes. The inner one leaves a gold rim 3 wide.
    album.panel("image/button/icoAbil", 130, 60, [](Brush b) {
        b.paint(box(4, 0, 118, 44, 20), kGold.plate(2));
        b.paint(box(4, 0, 112, 38, 17), kWell);
        facetedStar(b.at(-34, -1, 0.58), kGold);
    });
    const Drawing learn = mounted(roundel, kEmerald, sign(plusSign()));
    addPressable(album, "image/buttonNorm/btnAdd", kActionButton, learn);
    album.icon("image/buttonNorm/btnAddD", kActionButton, greyed(learn));
}

void addSkills(Album& album) {
    const auto add = [&](const std::string& id, const Drawing& motif) { album.icon("image/icoAbil/" + id, 52, motif); };
    add("blades", [](Brush b) { crossedSwords(b, 3); });
    add("archery", [](Brush b) { bow(b.turned(43), 3); });
    add("sorcery", [](Brush b) { wizardHat(b, kPurple); });
    add("armour", [](Brush b) { cuirass(b, 3); });
    add("vigour", [](Brush b) { heart(b, kRuby); });
    add("haste", boot);
    add("taxes", [](Brush b) { sack(b, kLeather, kSilver); });
    add("masonry", tower);
    add("healing", [](Brush b) { healingCross(b, kEmerald); });
    add("thunder", bolt);
    add("command", [](Brush b) { banner(b, kRed); });
    add("majesty", crown);
}

void addShop(Album& album) {
    // One name makes three pictures: for "Bomb" they are btnBuyBomb, btnBuyBombO when pressed, and
    // btnBuyBombR. The last holds only a small tick in the lower right corner, without the
    // product's tile or motif.
    const auto product = [&](const std::string& name, const Finish& face, const Drawing& motif) {
        addPressable(album, "image/button/btnBuy" + name, kProductButton, mounted(tile, face, motif));
        album.icon("image/button/btnBuy" + name + "R", kProductButton,
                   [](Brush b) { mounted(roundel, kEmerald, sign(tickSign()))(b.at(27, 27, 0.45)); });
    };
    product("Bomb", kRed, bomb);
    product("Freeze", kBlue, snowflake);
    product("Regen", kGreen, [](Brush b) { heart(b, kRuby); });
    product("Skill", kPurple, [](Brush b) { facetedStar(b, kGold); });
    // Reset is not made through product because it needs a greyed picture, ending in "D", in place
    // of the tick.
    const Drawing reset = mounted(tile, kLeather, [](Brush b) { cycle(b, kSign); });
    addPressable(album, "image/button/btnBuyReset", kProductButton, reset);
    album.icon("image/button/btnBuyResetD", kProductButton, greyed(reset));
    album.panel("image/button/btnLightNorm", 130, 130, [](Brush b) { b.glow(box(0, 0, 94, 94, 18), kHighlight, 20); });

    const Drawing buy = mounted(roundel, kEmerald, [](Brush b) { coinPile(b.scaled(0.9), kGold); });
    addPressable(album, "image/buttonNorm/btnBuy", kActionButton, buy);
    album.icon("image/buttonNorm/btnBuyL", kActionButton, mounted(roundel, kBlack, padlock));
}

void addPad(Album& album, const std::string& name, int width, int height) {
    // The name and sizes are copied into the drawing, which outlives this call. The wooden border
    // is 8.5 wide, and the stud is centred on a corner of the dark well, at 390, 75 for a pad of
    // 800 by 170, before it is repeated for the others.
    album.panel("image/background/" + name, width, height, [=](Brush b) {
        b.paint(box(0, 0, width - 3, height - 3, 14), kWood.plate(3));
        b.paint(box(0, 0, width - 20, height - 20, 7), kWell);
        b.paint(disc(width / 2.0 - 10, height / 2.0 - 10, 6).twinned().around(2), kGold);
    });
}

// A wall of dark planks, lit from the middle.
void backdrop(Brush b) {
    constexpr int kPlank = 40;
    // Eight planks centred from -140 to 140 fill the height of 320 for which this is used, each
    // one unit short to leave a dark seam. A taller panel would need a longer range; the width of
    // 600 already runs past the edges.
    for (int y = -140; y <= 140; y += kPlank)
        b.paint(box(0, y, 600, kPlank - 1), timber(0x4c301e, 0x382214).plate(2));
    b.glow(disc(0, -20, 10), 0xffb870, 260, 0.16f);
}

} // namespace

void addAnnex(Album& album) {
    addBottomBar(album);
    addAbilityTree(album);
    addSkills(album);
    addShop(album);
    addPad(album, "bgDescPadLvl", 800, 170);
    addPad(album, "bgDescPhoneLvl", 620, 170);
    addPad(album, "bgDescPadShop", 720, 160);
    album.panel("Default", 480, 320, backdrop);
}

} // namespace bake::interface
