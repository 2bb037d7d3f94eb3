/*
 * Fills the current language from word tables. loadCommonWords reads each table and hands it to
 * load_langs_str, which finds the English and the current language's columns and adds one word per
 * usable row.
 */
#include "campaign/common_words.hpp"

#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"
#include "rules/name_id.hpp"

namespace dunmarrow {

namespace {

constexpr std::string_view kTables[]{"langs/Common words translation for games - Basic.tsv",
                                     "langs/Common words translation for games - General.tsv"};

// The rightmost column of that language.
std::optional<std::size_t> columnOf(const std::vector<std::string>& ids, std::string_view language) {
    // tolower needs a value in the range of unsigned char. Only the table's cell is lowered, so
    // the language must be given in lower case.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    // The decrement sits in the test so that the unsigned index can reach 0 without wrapping:
    // three columns are tried as 2, 1, 0.
    for (std::size_t column = ids.size(); column-- > 0;)
        if (std::ranges::equal(ids[column], language, {}, lower)) return column;
    return std::nullopt;
}

} // namespace

void load_langs_str(korviLang& language, std::string_view table) {
    const std::vector<std::string> lines = string_split(table, "\n");
    if (lines.size() < 2) return;
    const std::vector<std::string> ids = string_split(lines[1], "\t");
    const auto key = columnOf(ids, "en");
    const auto text = columnOf(ids, language.current_id());
    if (!key || !text) return;

    for (std::size_t line = 2; line < lines.size(); ++line) {
        const std::vector<std::string> cells = string_split(lines[line], "\t");
        // Rows that end before either column, or have no key or translation, are passed over.
        // Columns 1 and 4 need at least five cells.
        if (std::max(*key, *text) >= cells.size() || cells[*key].empty() || cells[*text].empty()) continue;
        language.addCurWord(get_name_id(cells[*key]), cells[*text]);
    }
}

void loadCommonWords(Shell& shell) {
    Resources& resources = shell.platform.resources;
    for (const std::string_view path : kTables) {
        if (const auto table = resources.read(path))
            load_langs_str(shell.language, *table);
        else
            resources.recordMissing(path);
    }
}

} // namespace dunmarrow
