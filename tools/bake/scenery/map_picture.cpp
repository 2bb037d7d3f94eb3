// The campaign map: landmarks, mountains and woods stood on its land.
#include "core/noise.hpp"
#include "core/parallel.hpp"
#include "figures/cast.hpp"
#include "scenery/city.hpp"
#include "scenery/field_view.hpp"
#include "scenery/lairs.hpp"
#include "scenery/map_land.hpp"
#include "scenery/map_landmarks.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/pictures.hpp"
#include "scenery/plants.hpp"
#include "scenery/realm.hpp"

#include <algorithm>
#include <deque>

namespace bake::scenery {
namespace {

// The sizes of things on the map, against their sizes on the field.
constexpr float kLandmarkScale = 0.44f, kHamletScale = 0.34f, kTreeScale = 0.27f;

// Collects the pictures that stand on the map, to paint them from the back to the front.
class Diorama {
public:
    // A deque leaves its elements in place when it grows, so the references returned here, and the
    // pointers that stand stores, remain valid while more pictures are added. In a vector they
    // would dangle.
    const Image& keep(Image picture) { return pictures_.emplace_back(std::move(picture)); }
    // The picture must come from keep or outlive paint, as only its address is stored. One picture
    // may stand at many points.
    void stand(const Image& kept, vec2 point) { standing_.push_back({&kept, point}); }

    void paint(Image& map) {
        // A larger y is nearer to the viewer and is painted later. On equal y the stable sort
        // keeps the order of standing, so plants go over uplands, and uplands over landmarks.
        std::ranges::stable_sort(standing_, {}, [](const Standing& thing) { return thing.point.y; });
        for (const Standing& thing : standing_)
            map.draw(*thing.picture, thing.point * kMapPixels);
    }

private:
    struct Standing {
        const Image* picture;
        vec2 point;
    };
    std::deque<Image> pictures_;
    std::vector<Standing> standing_;
};

struct Landmark {
    Model model;
    std::vector<vec2> points;
    // The defaults serve entries in landmarks() that leave out the scale or the turn.
    float scale = kLandmarkScale, turn = kFacingLeft;
};

std::vector<Landmark> landmarks() {
    return {
        {castle(3), {{96, 796}}, 0.6f, kFacingRight},
        {house(),
         {{158, 772}, {168, 846}, {112, 880}, {236, 912}, {318, 1010}, {290, 790}, {345, 968}},
         kHamletScale,
         kFacingRight},
        {house(), {{186, 756}, {52, 862}, {110, 950}, {338, 1030}, {312, 776}, {380, 822}}, kHamletScale},
        {windmill(), {{280, 878}, {170, 1002}}, 0.42f, 18},
        {market(), {{100, 918}}, kHamletScale},
        {guardTower(), {{398, 880}}, kHamletScale},
        {lighthouse(), {{96, 1068}}},
        {ship(), {{262, 1122}, {560, 1138}}, 0.42f, -14},
        {bridge(), {{428, 929}}, 0.5f, -38},
        {bridge(), {{567, 613}}, 0.5f, -32},
        {spiderNest(), {{535, 885}}},
        {elfTree(), {{785, 925}}, 0.56f},
        {rangerGuild(), {{640, 1030}}, 0.4f},
        {ruinedArch(), {{610, 800}}},
        {runeStone(), {{770, 800}, {786, 810}, {756, 812}}},
        {witchHut(), {{722, 655}}, 0.52f},
        {medusaTemple(), {{525, 548}}},
        {ratSewer(), {{508, 752}}, 0.36f},
        {vampireManor(), {{305, 552}}, 0.58f},
        {crypt(), {{172, 672}, {70, 560}}},
        {barrow(), {{285, 668}}},
        {boneTower(), {{84, 470}, {408, 585}}, 0.4f},
        {goblinFort(), {{372, 372}}, 0.54f},
        {orcHall(), {{625, 425}}},
        {goblinHut(), {{205, 385}, {345, 488}, {468, 492}}, 0.38f},
        {goblinTower(), {{318, 372}, {562, 375}, {228, 482}}, 0.36f},
        {harpyRoost(), {{130, 392}}},
        {minotaurGate(), {{688, 348}}, 0.4f},
        {trollCave(), {{748, 272}}, 0.4f},
        {ribcage(), {{462, 268}}, 0.5f, 12},
        {dragonLair(), {{322, 240}}, 0.48f, 20},
    };
}

void placeLandmarks(Diorama& diorama, MapLand& land, const std::vector<Landmark>& list) {
    for (const Landmark& landmark : list) {
        // Rendered once for each landmark, however many points share the picture.
        const Image& picture = diorama.keep(onField(landmark.model, landmark.turn, landmark.scale));
        for (const vec2 point : landmark.points) {
            diorama.stand(picture, point);
            // Landmarks stand where the list says, without asking isFree; they only reserve ground
            // for what follows. At the usual scale of 0.44 that is an ellipse of about 23 by 21
            // units, set slightly below the point.
            land.take(point + vec2(0, 7), vec2(52, 48) * landmark.scale);
        }
    }
}

void raiseUplands(Diorama& diorama, MapLand& land) {
    struct Rise {
        Upland kind;
        vec2 point;
        float radius;
    };
    using enum Upland;
    constexpr Rise kRises[] = {
        {volcano, {325, 186}, 136}, {snowPeak, {30, 92}, 85},   {snowPeak, {140, 84}, 75},  {snowPeak, {232, 52}, 62},
        {snowPeak, {445, 56}, 64},  {snowPeak, {545, 98}, 78},  {snowPeak, {660, 82}, 76},  {snowPeak, {775, 96}, 84},
        {snowPeak, {850, 60}, 66},  {snowPeak, {92, 190}, 84},  {snowPeak, {640, 178}, 58}, {snowPeak, {832, 205}, 72},
        {snowPeak, {2, 230}, 66},   {greyPeak, {178, 246}, 62}, {greyPeak, {72, 292}, 62},  {greyPeak, {825, 290}, 50},
        {greyPeak, {6, 345}, 52},   {greyPeak, {842, 420}, 48}, {greyPeak, {785, 428}, 34}, {greyPeak, {148, 308}, 38},
        {mesa, {232, 322}, 42},     {hill, {300, 318}, 34},     {mesa, {436, 338}, 36},     {mesa, {612, 362}, 30},
        {mesa, {680, 445}, 34},     {hill, {485, 418}, 24},     {hill, {600, 505}, 28},     {mesa, {405, 522}, 32},
        {hill, {182, 345}, 30},     {greyPeak, {48, 412}, 40},  {hill, {572, 522}, 24},     {hill, {285, 478}, 26},
    };
    // Sized beforehand, so each parallel task writes only its own slot. The diorama is filled in
    // the plain loop below, which fixes the order. The index is also the seed: inserting a rise in
    // the middle changes the shape of all those after it.
    std::vector<Image> pictures(std::size(kRises));
    parallelFor(int(pictures.size()),
                [&](int k) { pictures[k] = upland(kRises[k].kind, kRises[k].radius * kMapPixels, k); });
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        diorama.stand(diorama.keep(std::move(pictures[k])), kRises[k].point);
        // Less than the visible foot, which fades out at 0.96 and 0.48 of the radius, so plants
        // can grow up to the fading edge and hide it.
        land.take(kRises[k].point, kRises[k].radius * vec2(0.8f, 0.4f));
    }
}

// What grows or lies about in a region. It covers `cover` of the ground where a drifting noise exceeds `clumping`.
struct Growth {
    Region region;
    float cover, clumping;
    std::vector<Model> kinds;
    float scale = kTreeScale;
};

// Order matters, since plant takes the first entry of the region that passes. Clumped kinds come
// before the sparse ones that fill the gaps. In forest, where the noise allows both entries, pines
// take 0.9 of the points and the second entry 0.85 of the remaining 0.1, so 98.5% are covered. A
// model listed twice is twice as likely to be picked.
std::vector<Growth> growths() {
    using enum Region;
    return {
        {farmland,
         0.6f,
         0.12f,
         {oak(), oak(kSummerLeaves, 2), birch(), orchardTree(kSummerLeaves, 0xe8382c), orchardTree(kBlossom, 0xd8284c)},
         0.24f},
        {farmland, 0.06f, -1, {haystack(), bush(kSummerLeaves, 0xfff6e0), bush(kDeepLeaves, 0xe03a4c)}},
        {forest, 0.9f, 0.1f, {pine(), pine(kNeedles, 2), oak(kDeepLeaves, 2)}},
        {forest,
         0.85f,
         -0.55f,
         {oak(), oak(kDeepLeaves, 2), oak(kDeepLeaves, 5), oak(kSummerLeaves, 6), oak(kAutumnLeaves, 3), birch()}},
        {swamp, 0.36f, -0.15f, {willow(), willow(), deadTree()}, 0.3f},
        {swamp, 0.2f, -1, {reeds(0), reeds(0.5f), reeds(0.2f), ferns(), toadstools(glossy(0x8a5ae0), 2.6f)}, 0.33f},
        {graveyard, 0.26f, 0.1f, {deadTree(), deadTree(4), deadTree(7), pine({0x4f6a6a, 0x22303c}, 1)}, 0.3f},
        {graveyard, 0.2f, -1, {grave(), grave(), crosses(), crosses(), brambles(), obelisk(), sarcophagus()}, 0.36f},
        {hills, 0.3f, 0.3f, {pine({0x9cb04c, 0x3c5c38}, 2), deadTree(7, kBark), bush(kSwampLeaves, 0xe8b03c)}, 0.22f},
        {hills,
         0.16f,
         -1,
         {boulders(kRedRock, 1.4f), boulders(kRedRock, 0.9f), campTent(kHide), campTent(kWarHide), stakeWall(), totem(),
          campfire(0)},
         0.32f},
        {highland, 0.5f, 0, {pine(kSnowyNeedles, 3), pine(kSnowyNeedles, 1), pine()}, 0.22f},
        {highland, 0.06f, -1, {boulders(kSnowyRock, 1.3f), crystalRock(0x62ccff)}},
        {ashland, 0.13f, -1, {crag(kBasalt, 16), boulders(kBasalt, 1.3f), fumarole(0), deadTree(4)}, 0.24f},
    };
}

void plant(Diorama& diorama, const MapLand& land) {
    constexpr vec2 kSpacing{13, 9.5f};
    const std::vector<Growth> list = growths();
    // Runs parallel to the list: pictures[k] holds each kind of list[k] in two sizes, rendered
    // once and shared by all plants.
    std::vector<std::vector<const Image*>> pictures;
    for (const Growth& growth : list) {
        pictures.emplace_back();
        for (const Model& kind : growth.kinds)
            for (const float size : {0.85f, 1.05f})
                pictures.back().push_back(&diorama.keep(onField(kind, -15, growth.scale * size)));
    }
    // The fixed seed makes the planting repeatable. Each draw depends on those before it, so a
    // change to the ground, the spacing or the growths can rearrange everything planted
    // afterwards.
    Random random(1);
    for (float y = 0; y < kMapSize.y; y += kSpacing.y)
        for (float x = 0; x < kMapSize.x + kSpacing.x; x += kSpacing.x) {
            // Moves the plant off its grid point by up to 0.55 of the spacing, about 7 units
            // across and 5 down, so that no rows show.
            const vec2 point = vec2(x, y) + random.inDisc() * kSpacing * 0.55f;
            // The second test looks 11 units above the foot, where the standing plant will cover
            // the map, so that its crown does not hide a road, marker or water behind it. Plants
            // take no ground themselves and may overlap.
            if (!land.isFree(point, 6) || !land.isFree(point - vec2(0, 11), 2)) continue;
            const Region region = land.regionAt(point);
            for (std::size_t k = 0; k < list.size(); ++k) {
                // The offset of 3 * k gives each growth its own pattern of clumps, so one kind can
                // thrive where another is thin.
                if (list[k].region != region || noise(point / 52.f + 3.f * float(k)) < list[k].clumping ||
                    !random.chance(list[k].cover))
                    continue;
                diorama.stand(*pictures[k][random.below(int(pictures[k].size()))], point);
                break;
            }
        }
}

// A bank of vapour, lit from above.
void drawVapour(Image& map, vec2 centre, vec2 radii, Colour colour) {
    const ivec2 size = 2.f * radii * kMapPixels;
    const auto thickness = [&](vec2 offset) {
        // The body falls from 1 in the centre to 0 on the ellipse. The noise loses its weight
        // towards that edge, where the thickness is 0 and so below the 0.1 at which vapour begins
        // to show; the bank therefore ends softly.
        const float body = 1 - glm::length(offset / radii);
        return body + 0.9f * std::min(body * 3, 0.5f) * fractalNoise((centre + offset) / vec2(30, 17), 4);
    };
    map.drawCentred(Image::generate(size.x, size.y,
                                    [&](vec2 pixel) {
                                        const vec2 offset = pixel / kMapPixels - radii;
                                        // Compares with the thickness 2 units to the left and 4
                                        // above. Where that is greater, this spot lies on the far
                                        // side from the light and is darkened.
                                        const float here = thickness(offset),
                                                    shade = thickness(offset - vec2(2, 4)) - here;
                                        return darker(withAlpha(colour, colour.a * smoothstep(0.1f, 0.65f, here)),
                                                      0.04f + 0.35f * shade);
                                    }),
                    centre * kMapPixels);
}

void drawSky(Image& map) {
    for (const vec2 centre : {vec2(690, 735), vec2(790, 600), vec2(600, 672), vec2(660, 545)})
        drawVapour(map, centre, {95, 26}, rgb(0xd8f4d0, 0.3f));
    for (const vec2 centre : {vec2(60, 590), vec2(230, 672), vec2(330, 575), vec2(130, 535)})
        drawVapour(map, centre, {100, 24}, rgb(0xd4c8f4, 0.28f));
    for (const vec2 centre : {vec2(10, 140), vec2(190, 118), vec2(600, 118), vec2(860, 128), vec2(90, 4), vec2(720, 0)})
        drawVapour(map, centre, {95, 30}, rgb(0xffffff, 0.85f));
    // The volcano's smoke: four puffs rise in even steps of 12 while drifting right ever faster,
    // at x = 328, 336, 360 and 400, and grow from 20 by 15 to 53 by 40 units.
    for (int k = 0; k < 4; ++k)
        drawVapour(map, vec2(328 + 8 * k * k, 42 - 12 * k), vec2(20, 15) * (1 + 0.55f * float(k)), rgb(0x8a7c86, 0.9f));

    // Drawn straight onto the map instead of standing in the diorama, so the dragon flies above
    // everything there, whatever its y.
    Model dragon;
    figures::pose(dragon, at(0, 0, 50), "dragon", figures::Act::fly, 0.2f);
    map.draw(onField(dragon, -50, 0.62f), vec2(462, 165) * kMapPixels);
}

} // namespace

// Bakes the whole map, and the order is essential. Landmarks and uplands reserve their ground
// first, fields fill what is left of the farmland, and plants go only where all of these leave
// room. The land is painted after layFields, as its picture includes the fields. Then come the
// standing things from back to front, the vapour and dragon over them, and the compass rose on
// top.
void bakeMap(Output& out) {
    MapLand land;
    Diorama diorama;
    placeLandmarks(diorama, land, landmarks());
    raiseUplands(diorama, land);
    land.layFields();
    plant(diorama, land);

    Image map = land.picture();
    diorama.paint(map);
    drawSky(map);
    map.drawCentred(compassRose(), vec2(760, 1124) * kMapPixels);
    out.image("image/global_map.jpg", map);
}

} // namespace bake::scenery
