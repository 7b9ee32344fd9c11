/*
 * Settles the language number from a command line word or, when there is none, from the first item
 * of the settings file's text. Both ways end in LanguageOfWord, so an unknown word means English,
 * while no word at all leaves the caller's value alone.
 */
#include "language/language_choice.h"

#include "language/item_reader.h"
#include "numeric/text_helpers.h"

#include <utility>

namespace kalvero {

std::int16_t LanguageOfWord(std::string_view word) {
    const std::string w = LowerAscii(word);
    if (w == "cat") return 1;
    if (w == "esp") return 2;
    return 0;
}

bool ChooseLanguage(std::string_view commandLine, const std::filesystem::path& folder, std::int16_t& language,
                    files::ReadProblem* problem) {
    // The file is not touched here, and problem is not written. Even an unknown word such as "fra"
    // decides: language becomes 0 and the result is false.
    if (!commandLine.empty()) {
        language = LanguageOfWord(commandLine);
        return false;
    }
    std::string text;
    if (!ReadWholeFile(folder / "Lng.txt", text, problem)) return true;
    const std::optional<std::int16_t> chosen = LanguageOfFileText(std::move(text));
    if (!chosen) return true;
    language = *chosen;
    return false;
}

std::optional<std::int16_t> LanguageOfFileText(std::string text) {
    ItemReader reader(std::move(text));
    if (reader.AtEnd()) return std::nullopt;
    const std::string word = reader.Next();
    if (word.empty()) return std::nullopt;
    return LanguageOfWord(word);
}

}  // namespace kalvero
