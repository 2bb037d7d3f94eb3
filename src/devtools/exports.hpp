#pragma once

namespace dunmarrow {

class Shell;

// The files that a debug build leaves in the documents directory for designers and translators.

// "temp_data.xml": the game data as JSON, quoted inside a script module.
void exportGameData(Shell& shell);

// "lang_un_ID.txt": the English texts that the current language lacks, ready to be translated and pasted into its
// table. Writes nothing for English.
void exportUntranslated(Shell& shell);

} // namespace dunmarrow
