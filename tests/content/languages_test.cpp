/*
 * Checks each shipped language table against the English one, the fonts and the panels that show
 * its texts. The tests run once per language and read the table from the assets by way of tableOf,
 * which drops the headings. Only the panel test starts a whole game, because it needs the real
 * layout of rich text.
 */
#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "engine/xml.hpp"
#include "host/draw/typesetter.hpp"
#include "kit/rich_text.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using Entry = std::pair<std::string, std::string>; // key, text

// The shipped table in file order, without its headings.
std::vector<Entry> tableOf(const std::string& language) {
    const std::string path = "data/lang_" + language + ".xml";
    auto table = parseXml(Resources(DUNMARROW_ASSETS).require(path), path).properties;
    std::erase_if(table, [](const Entry& entry) { return entry.first.starts_with("__"); });
    return table;
}

std::vector<std::string> keysOf(const std::string& language) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : tableOf(language))
        keys.push_back(key);
    return keys;
}

class Language : public testing::TestWithParam<std::string> {};

TEST_P(Language, HasATextForEachEnglishKeyOnceAndInOrder) {
    const auto keys = keysOf(GetParam());
    const auto english = keysOf("en");
    // Stops at the first difference, so the failure names the two keys that part ways. Tables with
    // equal keys run out together and compare as "the end" on both sides; a missing last key shows
    // as "the end" against that key.
    const auto [own, wanted] = std::ranges::mismatch(keys, english);
    EXPECT_EQ(own == keys.end() ? "the end" : *own, wanted == english.end() ? "the end" : *wanted);

    std::set<std::string> seen;
    for (const auto& [key, text] : tableOf(GetParam())) {
        // The insertion fails for a key that is already in the set.
        EXPECT_TRUE(seen.insert(key).second) << key << " stands twice";
        EXPECT_NE(text, "") << key;
    }
}

TEST_P(Language, HasAGlyphForEveryCharacter) {
    const Resources resources(DUNMARROW_ASSETS);
    Typesetter typesetter(resources);
    typesetter.setLanguage(GetParam());
    for (const auto& [key, text] : tableOf(GetParam()))
        for (std::string_view rest = text; !rest.empty();) {
            // Takes the character off the front of rest, which is what ends the loop. Both fonts
            // must have it, as a text may be shown in either.
            const char32_t character = takeCharacter(rest);
            EXPECT_TRUE(typesetter.hasGlyph(fontMain, character) && typesetter.hasGlyph(fontNumbers, character))
                << key << ": U+" << std::hex << static_cast<unsigned>(character);
        }
}

TEST_P(Language, ClosesEveryColourThatItOpens) {
    // The same mark opens and closes a colour, so its count must be even. Removing two marks of
    // three characters shortens the text by 6, and 6 / 3 = 2 leaves no remainder.
    for (const auto& [key, text] : tableOf(GetParam()))
        for (const std::string_view mark : {"%y%", "%g%", "%b%", "%r%"})
            EXPECT_EQ((text.size() - replaceAll(text, mark, "").size()) / mark.size() % 2, 0) << key << ": " << mark;
}

// Japanese and Chinese have no blanks to break at, and a word honours only one kind of colour mark.
TEST_P(Language, KeepsItsLongTextsInsideTheirPanelsWithNoMarkShowing) {
    Player p;
    p.waitFor("screenMenu");
    p.game().language.setLanguage(GetParam());
    // Gives the width and letter size of the panel a key is shown in, or nothing for texts that
    // are not measured here. Hints count only for good units with a class.
    const auto blockFor = [](const std::string& key) -> std::optional<TextBlock> {
        const bool levelLine = key.ends_with("_msg") || (key.ends_with("_out") && !key.starts_with("local_"));
        if (levelLine) return TextBlock{.width = 226, .size = 13};
        if (key.starts_with("game_tutorial_")) return TextBlock{.width = 226, .size = 12};
        const UnitData* unit = key.ends_with("_hint") ? findUnit(replaceAll(key, "_hint", "")) : nullptr;
        if (unit && unit->class_ != CLASS_NONE && unit->align == ALIGN_GOOD) return TextBlock{.width = 210, .size = 14};
        return std::nullopt;
    };
    for (const auto& [key, text] : tableOf(GetParam())) {
        const auto block = blockFor(key);
        if (!block) continue;
        const auto& laidOut = p.game().mainGroup.add<korviText>(p.game(), text, *block);
        EXPECT_LE(laidOut.lineCount(), 4) << key;
        for (const auto& child : laidOut.children()) {
            // The cast to a reference throws if a child is not a text, so nothing in the block can
            // go unmeasured.
            const auto& word = dynamic_cast<const Text&>(*child);
            EXPECT_LE(word.width(), block->width) << key;
            EXPECT_THAT(word.text(), testing::Not(testing::HasSubstr("%"))) << key;
        }
    }
}

// The code is also the suffix of the test name, where only letters, digits and underscores are
// allowed; hence zh_cn and not a hyphen.
INSTANTIATE_TEST_SUITE_P(Shipped, Language, testing::Values("en", "es", "jp", "ru", "zh_cn", "zh_tw"),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace dunmarrow
