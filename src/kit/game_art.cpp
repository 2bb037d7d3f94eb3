/*
 * Loads the shared art in stages and the unit sheets on demand. game_art_ini connects runStage to
 * the frames, and each call does the next LoadStage; finishLoading runs the remaining ones at once
 * through the same counter, so no stage runs twice. Decor and effect sheets become ArtLinks in
 * decors_, found by name through links_, and addGfxEx turns a link into a playing sprite. Unit art
 * takes a separate path: loadData fills units_, and releaseArt drops the images but keeps the
 * sequences.
 */
#include "kit/game_art.hpp"

#include "engine/error.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"
#include "kit/catalogue_dump.hpp"
#include "kit/sequences.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

// The order counts: drawOffsets looks up links that effectSheet adds, and announcement must come
// last because it stops the stepping and reports the time. A new stage belongs before it.
enum LoadStage { decorSheets, spriteOffsets, perkTable, effectSheet, drawOffsets, announcement, kStageCount };

struct OffsetFile {
    std::string_view path;
    double xFactor;
};
constexpr OffsetFile kOffsetFiles[]{
    {"data/ostrel_export.txt", 0}, {"data/ostrel_export_2.txt", 1}, {"data/ostrel_export_3.txt", 1}};

constexpr std::pair<std::string_view, Point> kDrawOffsets[]{
    {"magic_drain_life_cast", {0, -60}},
    {"magic_drain_life_target", {0, -70}},
    {"magic_wither_cast_front", {15, -70}},
    {"magic_shieldOfLight_target_back", {0, -12}},
    {"magic_shieldOfLight_target_front", {0, 12}},
    {"magic_teleport_target", {0, -100}},
    {"levelup", {0, -100}},
    {"magic_resurection_target_front", {0, -98}},
};

// An entry reads "any/path/key:x,y", with y as minus twice the offset.
std::pair<std::string, Point> readOffset(std::string_view entry, const OffsetFile& file) {
    // With a factor of 1, "units/warrior_attack_se:12,40" gives the key "warrior_attack_se" and
    // {12, -20}; a factor of 0 makes x 0. Without a colon the search for the comma starts at npos
    // and finds nothing, so such an entry is refused as well.
    const std::size_t colon = entry.rfind(':');
    const std::size_t comma = entry.find(',', colon);
    if (comma != entry.npos) {
        const auto x = parseNumber(entry.substr(colon + 1, comma - colon - 1));
        const auto y = parseNumber(entry.substr(comma + 1));
        const std::string_view path = entry.substr(0, colon);
        if (x && y) return {std::string(path.substr(path.find_last_of("/\n") + 1)), {*x * file.xFactor, -*y / 2}};
    }
    throw DataError(fmt::format("{}: \"{}\" is not an offset", file.path, replaceAll(entry, "\n", " ")));
}

} // namespace

void ostrelArt::game_art_ini(std::function<void()> onLoad) {
    // A set start time means that loading has begun. finishLoading relies on the bare call
    // returning here, and a callback still waiting from the first call runs before the new one.
    if (startedAt_) {
        if (!onLoad) return;
        finishLoading();
        onLoad();
        return;
    }
    startedAt_ = shell_.getTimer();
    onLoad_ = std::move(onLoad);
    if (shell_.options.options_debug) shell_.saveFile("units_data.xml", catalogueDump());
    stepper_ = shell_.stage.enterFrame.connect(*this, [this](Millis) { runStage(); });
}

void ostrelArt::finishLoading() {
    game_art_ini();
    while (stagesDone_ < kStageCount)
        runStage();
}

void ostrelArt::runStage() {
    // The count moves on before the stage runs, so an `onLoad` that calls game_art_ini again finds
    // nothing left to load.
    switch (stagesDone_++) {
    case decorSheets: load_decor(); break;
    case spriteOffsets: load_deltas(); break;
    case perkTable: shell_.content.perks = load_perks(shell_.platform.resources.require(kPerksFile)); break;
    case effectSheet: loadSharedSheet("gfx_all", kPlayOnce); break;
    case drawOffsets: load_gfx(); break;
    case announcement: announceLoaded(); break;
    }
}

void ostrelArt::loadSharedSheet(const std::string& name, int loopCount) {
    const auto sheet = shell_.stage.pictures.loadSheet("image/" + name + ".png");
    if (!sheet) return;
    const auto sequences = std::make_shared<const Sequences>(buildSharedSequences(*sheet, name, loopCount));
    for (std::size_t i = 0; i < sequences->size(); ++i) {
        const std::string& id = (*sequences)[i].name;
        // Places are kept instead of pointers because decors_ may move as it grows. A name met
        // again leads to the later link, while the earlier one stays in decors_.
        links_[id] = decors_.size();
        decors_.push_back({.image = sheet, .sequences = sequences, .index = i, .sprite_id = name, .id = id});
    }
}

void ostrelArt::load_decor() {
    loadSharedSheet("decor", kPlayForever);
    loadSharedSheet("decor_2", kPlayForever);
}

void ostrelArt::load_deltas() {
    Resources& resources = shell_.platform.resources;
    for (const OffsetFile& file : kOffsetFiles) {
        const auto text = resources.read(file.path);
        if (!text) resources.recordMissing(file.path);
        for (const std::string& entry : string_split(text.value_or(""), ";")) {
            if (entry.find_first_not_of(" \r\n") == entry.npos) continue;
            const auto [key, offset] = readOffset(entry, file);
            deltas[key] = offset;
            // The offset of "warrior_attack_se" thus also serves "warrior_reload_se". A later
            // entry for the same key replaces an earlier one, across files too.
            deltas[replaceAll(key, "attack", "reload")] = offset;
            deltas[replaceAll(key, "mag_evil_idle", "mag_evil_pause")] = offset;
        }
    }
}

void ostrelArt::load_gfx() {
    for (const auto& [id, offset] : kDrawOffsets) {
        const auto place = links_.find(id);
        if (place == links_.end()) continue;
        decors_[place->second].xfix = offset.x;
        decors_[place->second].yfix = offset.y;
    }
}

void ostrelArt::announceLoaded() {
    stepper_.cancel();
    const std::string report = fmt::format("loading art: {}ms", static_cast<int>(shell_.getTimer() - *startedAt_));
    logLine("{}", report);
    if (shell_.options.options_debug) shell_.show_msg(report);
    if (const auto onLoad = std::exchange(onLoad_, nullptr)) onLoad();
}

const UnitArt& ostrelArt::loadData(UnitType type) {
    UnitArt& art = units_[type];
    if (art.image) return art;
    const std::string& id = unitData(type).sprite_id;
    art.image = shell_.stage.pictures.loadSheet("image/units/" + id + ".png");
    // After releaseArt the sequences are still there, so just the image is put back. A sheet that
    // fails to load leaves the image null, and the next call tries again.
    if (art.image && !art.sequences) art = buildUnitArt(art.image, id);
    return art;
}

bool ostrelArt::hasImage(UnitType type) const {
    const auto found = units_.find(type);
    return found != units_.end() && found->second.image;
}

void ostrelArt::releaseArt() {
    for (auto& [type, art] : units_)
        art.image.reset();
}

const ArtLink* ostrelArt::findLink(std::string_view id) const {
    const auto place = links_.find(id);
    return place == links_.end() ? nullptr : &decors_[place->second];
}

Sprite* ostrelArt::addGfxEx(Group& group, Point at, std::string_view linkId) const {
    if (const ArtLink* link = findLink(linkId)) return &addGfxEx(group, at, *link);
    shell_.platform.resources.recordMissing(linkId);
    return nullptr;
}

Sprite& ostrelArt::addGfxEx(Group& group, Point at, const ArtLink& link) {
    Sprite& sprite = group.add<Sprite>(link.image, link.sequences);
    sprite.setPosition(at + Point{link.xfix, link.yfix});
    sprite.setSequenceAt(link.index);
    sprite.play();
    return sprite;
}

} // namespace dunmarrow
