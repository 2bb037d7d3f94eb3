/*
 * Reads picture sizes from file headers and keeps them by path, so a resource that was found once
 * is not read again. The cache holds pictures and sheets weakly: they live as long as someone
 * outside uses them, and a later load shares the stored header afresh under the same id.
 * Downloaded documents bypass the cache but draw ids from the same counter.
 */
#include "engine/pictures.hpp"

#include "engine/error.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"

#include <fmt/core.h>

#include <fstream>

namespace dunmarrow {

namespace {

constexpr long kLongestSide = 8192;

struct Dimensions {
    long w = 0;
    long h = 0;
};

long readBigEndian(std::istream& file, int bytes) {
    long value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | (file.get() & 0xFF);
    return value;
}

Dimensions readPngHeader(std::istream& file) {
    constexpr int widthOffset = 16;
    file.seekg(widthOffset);
    // Braces evaluate from left to right, so the width is read before the height that follows it.
    return {readBigEndian(file, 4), readBigEndian(file, 4)};
}

// Walks the segments up to the one that starts the frame.
Dimensions readJpegHeader(std::istream& file) {
    constexpr long baselineFrame = 0xFFC0;
    constexpr long progressiveFrame = 0xFFC2;
    while (file) {
        const long marker = readBigEndian(file, 2);
        const long length = readBigEndian(file, 2);
        // A segment's length counts its own two bytes, so a smaller one is malformed. A length of
        // 16 leaves 14 bytes to skip below.
        if (length < 2) break;
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            // Skips the sample precision. The height comes before the width here, unlike in a PNG.
            file.ignore(1);
            const long h = readBigEndian(file, 2);
            return {readBigEndian(file, 2), h};
        }
        file.ignore(length - 2);
    }
    return {};
}

std::optional<Picture> readHeader(int id, std::string_view path, const std::filesystem::path& location,
                                  double density) {
    constexpr long pngSignature = 0x8950;
    constexpr long jpegSignature = 0xFFD8;
    std::ifstream file(location, std::ios::binary);
    const long signature = readBigEndian(file, 2);
    Dimensions size;
    if (signature == pngSignature) size = readPngHeader(file);
    if (signature == jpegSignature) size = readJpegHeader(file);
    // An unknown signature or a JPEG without a frame leaves the size at 0 by 0, which fails here.
    // A side of exactly 8192 passes.
    if (!file || std::min(size.w, size.h) < 1 || std::max(size.w, size.h) > kLongestSide) return std::nullopt;
    return Picture{id, std::string(path), location, static_cast<int>(size.w), static_cast<int>(size.h), density};
}

std::vector<SheetFrame> readFrames(const std::string& text, const std::string& source, const Picture& picture) {
    std::vector<SheetFrame> frames;
    try {
        const Json descriptor = Json::parse(text);
        for (const Json& f : descriptor.at("frames"))
            frames.push_back({f.at("name"), f.at("x"), f.at("y"), f.at("w"), f.at("h"), f.at("left"), f.at("top"),
                              f.at("cellW"), f.at("cellH")});
    } catch (const Json::exception& error) {
        // The number is that of the frame being read, from 1; a text that fails before the first
        // frame also reports 1.
        throw DataError(fmt::format("{}: frame {}: {}", source, frames.size() + 1, error.what()));
    }
    for (const SheetFrame& f : frames)
        if (std::min({f.x, f.y, f.w, f.h}) < 0 || f.w > picture.pixelsWide - f.x || f.h > picture.pixelsHigh - f.y)
            throw DataError(fmt::format("{}: frame {} lies outside its picture", source, f.name));
    return frames;
}

} // namespace

bool Pictures::exists(std::string_view path) const {
    return known_.contains(path) || resources_.exists(path);
}

std::shared_ptr<const Picture> Pictures::load(std::string_view path) {
    auto known = known_.find(path);
    if (known == known_.end()) {
        auto header = readHeader(nextId_, path, resources_.locate(path), kPixelsPerUnit);
        if (!header) {
            resources_.recordMissing(path);
            return nullptr;
        }
        // The id is spent only on success. A failure is not cached, so the next load tries the
        // file again.
        ++nextId_;
        known = known_.emplace(path, Known{std::move(*header)}).first;
    }
    auto picture = known->second.picture.lock();
    if (!picture) known->second.picture = picture = share(known->second.header);
    return picture;
}

std::shared_ptr<const Picture> Pictures::loadDocument(const Documents& documents, std::string_view name) {
    auto header = readHeader(nextId_++, name, documents.locate(name), 1);
    return header ? share(std::move(*header)) : nullptr;
}

std::shared_ptr<const Sheet> Pictures::loadSheet(std::string_view path) {
    auto picture = load(path);
    if (!picture) return nullptr;
    // load() has just found or added this entry, and map references stay valid when others are
    // added.
    Known& known = known_.find(path)->second;
    if (auto sheet = known.sheet.lock()) return sheet;

    const std::string descriptor = std::filesystem::path(path).replace_extension(".json");
    const auto text = resources_.read(descriptor);
    if (!text) {
        resources_.recordMissing(descriptor);
        return nullptr;
    }
    auto sheet = std::make_shared<const Sheet>(Sheet{picture, readFrames(*text, descriptor, *picture)});
    // Reached only if readFrames() did not throw, so a malformed descriptor is read again next
    // time.
    known.sheet = sheet;
    return sheet;
}

std::shared_ptr<const Picture> Pictures::share(Picture header) const {
    auto picture = std::make_shared<const Picture>(std::move(header));
    // Runs for each new Picture object, also when a known one is shared again after its last
    // holder let go.
    if (onLoad) onLoad(picture);
    return picture;
}

} // namespace dunmarrow
