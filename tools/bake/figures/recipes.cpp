/*
 * Supplies the recipes that bake the units' pictures and data files. addRecipes gives the book a
 * name and a function for each job, and the work itself sits in those functions, which send what
 * they make to the Output they receive. Several of them walk the same unitList() and sort units by
 * alignment, so a unit added there gets its sheet, portrait and line-up entry without a change
 * here.
 */
#include "figures/bullets.hpp"
#include "figures/cast.hpp"
#include "figures/portrait.hpp"
#include "figures/unit_sheet.hpp"
#include "studio/tracer.hpp"

namespace bake::figures {
namespace {

using dunmarrow::UnitData, dunmarrow::unitList;

constexpr Colour kFriendGround = rgb(0x3a86d8), kFoeGround = rgb(0xa8443c), kAnimalGround = rgb(0x5ca048);

void makeShadows(Output& out) {
    // The game lays a shadow's picture this far below the foot point, so the shadow sits as far above its middle.
    constexpr int kDrop = 12 * kPixelsPerUnit;
    for (const auto& [name, radius] : {std::pair{"small", 14.f}, {"mid", 19.f}, {"big", 32.f}}) {
        const Image shadow = footShadow(radius);
        // The crop keeps its top edge and reaches 2 * kDrop past the bottom, which moves the
        // picture's middle down by kDrop and leaves the shadow that far above it.
        out.image(std::string("image/units/shadow_") + name + ".png",
                  cropped(shadow, {0, 0, shadow.width(), shadow.height() + 2 * kDrop}));
    }
}

void makeOffsets(Output& out) {
    // One pass over the units for each alignment, keeping list order inside each file. A unit
    // whose align is none of these three lands in no file, and a file is written even if no unit
    // matched.
    for (const auto& [path, align] : {std::pair{"data/ostrel_export.txt", dunmarrow::ALIGN_GOOD},
                                      {"data/ostrel_export_2.txt", dunmarrow::ALIGN_EVIL},
                                      {"data/ostrel_export_3.txt", dunmarrow::ALIGN_NEIT}}) {
        std::string entries;
        for (const UnitData& unit : unitList())
            if (unit.align == align) entries += spriteOffsets(unit);
        out.file(path, entries);
    }
}

void makePortraits(Output& out) {
    for (const UnitData& unit : unitList()) {
        // Whatever is neither good nor evil takes the animals' ground, so there is no failing
        // case.
        const Colour ground = unit.align == dunmarrow::ALIGN_GOOD   ? kFriendGround
                              : unit.align == dunmarrow::ALIGN_EVIL ? kFoeGround
                                                                    : kAnimalGround;
        out.image("image/unitsIco/" + unit.id + ".png", portrait(unit.id, ivec2(60 * kPixelsPerUnit), ground));
    }
    // An extra, smaller portrait: 38 units square where the icons above are 60, and always on the
    // friends' ground.
    out.image("image/mini/succubus.png", portrait("succubus", ivec2(38 * kPixelsPerUnit), kFriendGround));
}

// Those who speak in the advisor's panel.
void makeFaces(Output& out) {
    // `avatar` names the picture file and `role` the figure drawn in it. Several avatars may share
    // one role, as the advisor and the teacher do.
    struct Speaker {
        const char *avatar, *role;
        Colour ground;
    };
    for (const Speaker& speaker : {Speaker{"king", "king", kFriendGround},
                                   {"advisor", "tax_collector", kFriendGround},
                                   {"1", "tax_collector", kFriendGround}, // the tutorials' teacher
                                   {"captain", "warrior", kFriendGround},
                                   {"wizard", "mag_red", kFriendGround},
                                   {"ranger", "ranger", kFriendGround},
                                   {"healer", "mag_blue", kFriendGround},
                                   {"dwarf", "gnom", kFriendGround},
                                   {"farmer", "farmer", kFriendGround},
                                   {"goblin", "goblin_shaman", kFoeGround},
                                   {"witch", "witch", kFoeGround},
                                   {"necromancer", "mag_evil", kFoeGround},
                                   {"dragon", "dragon", rgb(0x54386c)}})
        out.image(std::string("image/face_") + speaker.avatar + ".png",
                  portrait(speaker.role, ivec2(126, 150) * kPixelsPerUnit, speaker.ground, 3.3f));
}

// No asset: the whole cast side by side, for comparing silhouettes.
void showLineUp(Output& out) {
    // Leaving before the loop spares the cost of modelling and rendering the whole cast when
    // nobody will look at it.
    if (!out.wantsExhibits()) return;
    for (const UnitData& unit : unitList()) {
        Model model;
        pose(model, mat4(1), unit.id);
        out.show(unit.id, render(model, {.turn = -38, .pixelsPerUnit = 3}, {.outlineGap = 2.2f, .bloom = 1.5f}));
    }
}

} // namespace

void addRecipes(Cookbook& book) {
    // Each lambda keeps a reference to its unit, not a copy, so the list behind unitList() must
    // outlive the book and must not move its elements.
    for (const UnitData& unit : unitList())
        book.add("units/" + unit.id, [&unit](Output& out) {
            // The frames are gathered first because the cell is worked out from all of them
            // together, giving the sheet one cell that suits the whole set.
            const std::vector<Frame> frames = unitFrames(unit);
            out.sheet("image/units/" + unit.id, frames, centredCell(frames));
        });
    book.add("shadows", makeShadows);
    book.add("offsets", makeOffsets);
    book.add("bullets", makeBullets);
    book.add("portraits", makePortraits);
    book.add("faces", makeFaces);
    book.add("line-up", showLineUp);
}

} // namespace bake::figures
