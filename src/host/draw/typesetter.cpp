/*
 * Measures lines of text and draws them into bitmaps with SDL_ttf, picking a face for each
 * character. useScript opens the faces of a script and lists them for each font in order of
 * preference; runsOf cuts a line into runs of one face, and measure and render both go through
 * those runs, so they agree on the faces. Widths are found at one fixed size and remembered until
 * the script changes.
 */
#include "host/draw/typesetter.hpp"

#include "engine/error.hpp"
#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "host/sdl.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace dunmarrow {

namespace {

// measure divides by this, so it gives widths in font sizes: a run 512 pixels wide here, in a face
// of scale 1, counts as 2, or 40 pixels at a font size of 20. Being large, it keeps the error of
// whole-pixel widths small.
constexpr int kMeasuringSize = 256;
constexpr std::size_t kMostRememberedWidths = 4096;
constexpr double kBaseline = 0.94;       // below the top of a line, in font sizes: capitals sit in its middle
constexpr double kIdeographScale = 0.86; // ideographs fill their square, and would dwarf the narrow Latin face
constexpr double kEdgeWidth = 1.0 / 20;  // in font sizes
constexpr double kEdgeOpacity = 0.72;
constexpr int kSizeSteps = 4; // SDL_ttf takes whole sizes; a lower resolution gives the quarters between them

using TtfFont = SdlPointer<TTF_Font, TTF_CloseFont>;

// SDL_ttf counts its starts and quits, so each face can hold one of these. A copy would quit once
// more than it started, so there are none.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

struct FaceFile {
    const char* path;
    int index; // of the face within the file
    // Applied to the size in atSize and to the width in measure; the two must use the same factor,
    // or text would not fit its measured width.
    double scale;
};

constexpr FaceFile kLatin{"fonts/YanoneKaffeesatz-Medium.otf", 0, 1};
constexpr FaceFile kLatinBold{"fonts/YanoneKaffeesatz-Bold.otf", 0, 1};
constexpr FaceFile kCyrillic{"fonts/PTN57F.ttf", 0, 1};
constexpr FaceFile kCyrillicBold{"fonts/PTN77F.ttf", 0, 1};
// One file holds the faces of each region's forms. Their bold sits best beside the Latin face.
constexpr const char* kIdeographs = "fonts/NotoSansCJK-Bold.ttc";
constexpr FaceFile kJapanese{kIdeographs, 0, kIdeographScale};
constexpr FaceFile kSimplifiedChinese{kIdeographs, 2, kIdeographScale};
constexpr FaceFile kTraditionalChinese{kIdeographs, 3, kIdeographScale};

// The constructor looks for the files of these scripts, so a new script belongs here too.
constexpr Script kScripts[]{Script::latin, Script::cyrillic, Script::japanese, Script::simplifiedChinese,
                            Script::traditionalChinese};

Script scriptOf(std::string_view language) {
    if (language == "ru") return Script::cyrillic;
    if (language == "jp") return Script::japanese;
    if (language == "zh_cn") return Script::simplifiedChinese;
    if (language == "zh_tw") return Script::traditionalChinese;
    return Script::latin;
}

// In the order in which they are asked for a character. Russian keeps the Latin face for what its own lacks.
std::vector<FaceFile> facesOf(Script script, Font font) {
    const bool bold = font == fontNumbers;
    const FaceFile latin = bold ? kLatinBold : kLatin;
    switch (script) {
    case Script::latin: return {latin};
    case Script::cyrillic: return {bold ? kCyrillicBold : kCyrillic, latin};
    case Script::japanese: return {latin, kJapanese};
    case Script::simplifiedChinese: return {latin, kSimplifiedChinese};
    case Script::traditionalChinese: return {latin, kTraditionalChinese};
    }
    return {latin};
}

TtfFont openFont(const Resources& resources, const FaceFile& file) {
    TtfFont font(TTF_OpenFontIndex(resources.locate(file.path).c_str(), kMeasuringSize, file.index));
    if (!font) throw DataError(std::string(file.path) + ": cannot be read from " + resources.locate("").string());
    // Unhinted glyphs are not fitted to the pixel grid, so a width measured at one size holds
    // closely at the others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Takes the ink's alpha as both grey and alpha, which makes white with its opacity multiplied in.
// Rows outside the target are skipped at the top and bottom, but columns only on the right, so
// `left` must not be negative.
void stampInk(Bitmap& target, const SDL_Surface& ink, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(ink.h, target.h - top); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(ink.pixels) + y * ink.pitch / 4;
        for (int x = 0; x < std::min(ink.w, target.w - left); ++x) {
            std::uint32_t& pixel = target.at(left + x, top + y);
            // The larger value wins, so a later run's empty pixels do not wipe out ink that is
            // already there.
            pixel = std::max(pixel, greyPixel(row[x] >> 24, row[x] >> 24));
        }
    }
}

// Lays black under the ink, a little wider than it and a little lower.
Bitmap withEdge(const Bitmap& ink, double width) {
    // The loops read `ink` and write to this copy, so the edge does not grow an edge of its own.
    Bitmap result = ink;
    const int reach = static_cast<int>(std::ceil(width)) + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // Fades over one pixel around a point half a width below the ink. With a width of 1,
            // the pixel just below gets the full strength and a weight of 184, the one just above
            // only 0.2 and a weight of 36.
            const double strength = std::clamp(width + 0.7 - std::hypot(dx, dy - width / 2), 0.0, 1.0);
            const auto weight = static_cast<std::uint32_t>(strength * kEdgeOpacity * 256);
            if (weight == 0) continue;
            // These limits keep x - dx and y - dy inside the ink.
            for (int y = std::max(0, dy); y < ink.h + std::min(0, dy); ++y)
                for (int x = std::max(0, dx); x < ink.w + std::min(0, dx); ++x) {
                    const std::uint32_t own = ink.at(x, y) >> 24;
                    const std::uint32_t shade = (ink.at(x - dx, y - dy) >> 24) * weight >> 8;
                    // Black fills only what the ink leaves clear: an own alpha of 128 under a
                    // shade of 183 becomes 128 + 90 = 218, and the grey stays 128. All candidates
                    // for a pixel share that grey, so the maximum keeps the strongest shade.
                    result.at(x, y) = std::max(result.at(x, y), greyPixel(own, own + (shade * (255 - own) >> 8)));
                }
        }
    return result;
}

} // namespace

// One face of a font file, open twice: measuring never has to change its size.
struct Typesetter::Face {
    Face(const Resources& resources, const FaceFile& file)
        : measuring(openFont(resources, file)), drawing(openFont(resources, file)), scale(file.scale) {}

    TTF_Font* atSize(double pixelSize) {
        // For 10.25 pixels at scale 1 this is 41 steps: size 41 at 18 dots per inch, where 72
        // would make it 41 pixels. The size does not go below one pixel.
        const int steps = std::max(kSizeSteps, static_cast<int>(std::lround(pixelSize * scale * kSizeSteps)));
        // Set only on a change, since a new size makes SDL_ttf drop the glyphs that it has cached.
        if (std::exchange(sizeSteps, steps) != steps)
            TTF_SetFontSizeDPI(drawing.get(), steps, 72 / kSizeSteps, 72 / kSizeSteps);
        return drawing.get();
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

    // Comes before the fonts, so that the library is started before they open and quits after they
    // close.
    TtfLibrary library;
    TtfFont measuring;
    TtfFont drawing;
    double scale;
    int sizeSteps = 0;
};

struct Typesetter::Run {
    Face* face;
    std::string text;
};

Typesetter::Typesetter(const Resources& resources) : resources_(resources) {
    // Looks for every script's files now, so a missing one shows at the start and not when the
    // player changes the language.
    for (const Script script : kScripts)
        for (const Font font : {fontMain, fontNumbers})
            for (const FaceFile& file : facesOf(script, font))
                if (!resources.exists(file.path))
                    throw DataError(std::string(file.path) + ": cannot be read from " + resources.locate("").string());
    useScript(Script::latin);
}

Typesetter::~Typesetter() = default;

void Typesetter::setLanguage(std::string_view id) {
    // Languages of one script share its faces, so going between them keeps the remembered widths.
    if (const Script script = scriptOf(id); script != script_) useScript(script);
}

// Opens the faces that the script asks for and closes those that it no longer needs.
void Typesetter::useScript(Script script) {
    script_ = script;
    decltype(open_) wanted;
    for (const Font font : {fontMain, fontNumbers}) {
        std::vector<Face*>& faces = faces_[static_cast<std::size_t>(font)];
        faces.clear();
        for (const FaceFile& file : facesOf(script, font)) {
            const std::pair<std::string, int> key{file.path, file.index};
            auto& face = wanted[key];
            // Both fonts may want the same face, as with the ideographs; the second then finds it
            // here and shares it. Moving a face over from the old map leaves its address as it
            // was.
            if (!face) {
                const auto kept = open_.find(key);
                face = kept != open_.end() ? std::move(kept->second) : std::make_unique<Face>(resources_, file);
            }
            faces.push_back(face.get());
        }
    }
    // The old map goes only now, when faces_ no longer points to anything that closes with it.
    open_ = std::move(wanted);
    for (auto& widths : widths_)
        widths.clear();
}

bool Typesetter::hasGlyph(Font font, char32_t character) const {
    return std::ranges::any_of(faces_[static_cast<std::size_t>(font)],
                               [&](const Face* face) { return face->has(character); });
}

// A character that no face has goes to the first, which draws it as a box.
std::vector<Typesetter::Run> Typesetter::runsOf(Font font, std::string_view line) const {
    const std::vector<Face*>& faces = faces_[static_cast<std::size_t>(font)];
    std::vector<Run> runs;
    while (!line.empty()) {
        const std::string_view before = line;
        const char32_t character = takeCharacter(line);
        // Control characters are left out here, and so from both the width and the picture.
        if (character < U' ') continue;
        const auto having = std::ranges::find_if(faces, [&](const Face* face) { return face->has(character); });
        Face* face = having != faces.end() ? *having : faces.front();
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        // takeCharacter has shortened the line, so the difference is the character's own bytes: 10
        // left before and 7 after means 3 to copy.
        runs.back().text += before.substr(0, before.size() - line.size());
    }
    return runs;
}

double Typesetter::measure(Font font, std::string_view line) {
    auto& widths = widths_[static_cast<std::size_t>(font)];
    // Emptied before the new entry goes in, as the reference taken below must last until the
    // return.
    if (widths.size() > kMostRememberedWidths) widths.clear();
    const auto [known, isNew] = widths.try_emplace(std::string(line), 0);
    if (!isNew) return known->second;
    for (const Run& run : runsOf(font, line)) {
        int width = 0;
        TTF_SizeUTF8(run.face->measuring.get(), run.text.c_str(), &width, nullptr);
        known->second += width * run.face->scale / kMeasuringSize;
    }
    return known->second;
}

Bitmap Typesetter::render(Font font, double pixelSize, std::string_view line, bool edge) {
    struct Ink {
        SdlSurface surface;
        int ascent;
    };
    std::vector<Ink> inks;
    int width = 0;
    for (const Run& run : runsOf(font, line)) {
        TTF_Font* sized = run.face->atSize(pixelSize);
        SdlSurface surface(TTF_RenderUTF8_Blended(sized, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) continue;
        width += surface->w;
        // A glyph that rises above the font's ascent makes SDL_ttf's surface taller at the top.
        int ascent = TTF_FontAscent(sized);
        for (std::string_view rest = run.text; !rest.empty();) {
            int top = 0;
            TTF_GlyphMetrics32(sized, takeCharacter(rest), nullptr, nullptr, nullptr, &top, nullptr);
            // With a font ascent of 20 and an accented capital that rises 23, the surface starts
            // 23 rows above the baseline. Without this the run would sit 3 rows too low beside the
            // others.
            ascent = std::max(ascent, top);
        }
        inks.push_back({std::move(surface), ascent});
    }

    // Room for the edge on all sides, and the same without one, so the line stays centred. At size
    // 24 it is 6, while the edge reaches 3. It also gives an empty line a bitmap of some size.
    const int margin = static_cast<int>(pixelSize / 8) + 3;
    Bitmap bitmap(width + 2 * margin, static_cast<int>(std::lround(pixelSize * kLineHeight)) + 2 * margin);
    const int baseline = margin + static_cast<int>(std::lround(pixelSize * kBaseline));
    int pen = margin;
    for (const Ink& ink : inks) {
        stampInk(bitmap, *ink.surface, pen, baseline - ink.ascent);
        pen += ink.surface->w;
    }
    // Small text keeps a visible edge and large text a thin one: size 10 gives 0.8 instead of 0.5,
    // and size 100 gives 3 instead of 5.
    return edge ? withEdge(bitmap, std::clamp(pixelSize * kEdgeWidth, 0.8, 3.0)) : bitmap;
}

} // namespace dunmarrow
