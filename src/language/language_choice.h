// How the dialogs' language is settled when the tools editor loads: a word on the command line,
// else the first item of "Lng.txt" in the settings folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/safe_files.h"

namespace kalvero {

// The language of one word, compared in lower case as a whole: "cat" 1 (Catalan), "esp" 2
// (Spanish), any other text 0 (English).
std::int16_t LanguageOfWord(std::string_view word);

// The language choice into language. A non-empty command line decides alone; an empty one lets
// the first item of "Lng.txt" in folder decide. Returns true when neither supplied a word
// (NoLngWord), and language then keeps its value. A missing or unreadable "Lng.txt", an empty
// one and one whose first item is empty all supply no word; the file is read once.
// problem (when given) says why an "Lng.txt" that is there was not read.
bool ChooseLanguage(std::string_view commandLine, const std::filesystem::path& folder, std::int16_t& language,
                    files::ReadProblem* problem = nullptr);

// The language the text of an "Lng.txt" names by its first item; nothing when that item is empty.
std::optional<std::int16_t> LanguageOfFileText(std::string text);

}  // namespace kalvero
