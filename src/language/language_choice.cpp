#include "language/language_choice.h"

#include "language/item_reader.h"
#include "language/language.h"

#include <utility>

namespace kalvero {

std::string LowerText(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::int16_t LanguageOfWord(std::string_view word) {
    const std::string w = LowerText(word);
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
