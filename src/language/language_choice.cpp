#include "language/language_choice.h"

#include "language/item_reader.h"
#include "language/language.h"
#include "numeric/text_helpers.h"

#include <utility>

namespace kalvero {

std::int16_t LanguageOfWord(std::string_view word) {
    const std::string w = LowerAscii(word);
    if (w == "cat") return 1;
    if (w == "esp") return 2;
    return 0;
}

bool ChooseLanguage(std::string_view commandLine) {
    if (!commandLine.empty()) {
        Lng = LanguageOfWord(commandLine);
        return false;
    }
    std::string text;
    if (!ReadWholeFile("Lng.txt", text)) return true;
    ItemReader reader(std::move(text));
    if (reader.AtEnd()) return true;
    const std::string word = reader.Next();
    if (word.empty()) return true;
    Lng = LanguageOfWord(word);
    return false;
}

}  // namespace kalvero
