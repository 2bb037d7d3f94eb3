#pragma once

#include "engine/basics.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

class Documents;
class Resources;

inline constexpr double kPixelsPerUnit = 2;

// An image file of which only the header has been read. The host keeps its pixels for as long as it is held.
struct Picture {
    int id;           // the same for every load of one resource
    std::string path; // as the game names it
    std::string file; // where it is on disk
    int pixelsWide;
    int pixelsHigh;
    double pixelsPerUnit;

    Size size() const { return {pixelsWide / pixelsPerUnit, pixelsHigh / pixelsPerUnit}; }
};

// One frame of a sheet, in pixels: its trimmed rectangle, and where that lies in the untrimmed cell.
struct SheetFrame {
    std::string name;
    int x, y, w, h;
    int left, top;
    int cellW, cellH;
};

struct Sheet {
    std::shared_ptr<const Picture> picture;
    std::vector<SheetFrame> frames;
};

// Finds pictures and sheets and tells their sizes, without decoding a pixel.
class Pictures {
public:
    explicit Pictures(Resources& resources) : resources_(resources) {}

    // For optional pictures: records nothing.
    bool exists(std::string_view path) const;

    // Null, and recorded as missing, when the resource is not there or is no PNG or JPEG.
    std::shared_ptr<const Picture> load(std::string_view path);

    // A downloaded picture, at one pixel per unit; null when it is no PNG or JPEG of a sensible size.
    std::shared_ptr<const Picture> loadDocument(const Documents& documents, std::string_view name);

    // "image/units/elf.png" with its descriptor "image/units/elf.json". Null, and recorded as missing, when
    // either is not there; throws a DataError for a malformed descriptor.
    std::shared_ptr<const Sheet> loadSheet(std::string_view path);

    // Set by a host that wants to start decoding before the picture is first drawn.
    std::function<void(const std::shared_ptr<const Picture>&)> onLoad;

private:
    struct Known {
        Picture header;
        std::weak_ptr<const Picture> picture;
        std::weak_ptr<const Sheet> sheet;
    };

    std::shared_ptr<const Picture> share(Picture header) const;

    Resources& resources_;
    std::map<std::string, Known, std::less<>> known_;
    int nextId_ = 0;
};

} // namespace dunmarrow
