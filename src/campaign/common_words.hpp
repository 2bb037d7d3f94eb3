#pragma once

#include <string_view>

namespace dunmarrow {

class korviLang;
class Shell;

// Adds to the current language the words of a tab-separated table that it lacks. The first line is a heading, the
// second names each column's language, and a word's key comes from its English cell.
void load_langs_str(korviLang& language, std::string_view table);

// The same for the two shipped tables. A change of language drops their words.
void loadCommonWords(Shell& shell);

} // namespace dunmarrow
