// What a field shows of a long list: the terms lists and the means of an interpolation can run to
// hundreds of kilobytes, more than anyone reads in a one-line field and more than a field lays
// out quickly. The window shows their beginning, cut after a whole term, and offers the whole
// text to copy; what is computed, saved and written in the exercise stays whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fields.h"

namespace kalvero::cases {

// The most bytes of a list the window shows.
inline constexpr std::size_t kShownListBytes = 8192;

// The fields that hold lists of numbers joined by ", ".
bool IsListField(Field field);

struct ShownText {
    std::string_view text;  // the whole text, or its beginning up to a ", " when cut
    bool cut = false;       // the field shows text followed by "..." (see ShownFieldText)
};

// What the field shows of full: a list longer than limit is cut after the last term that ends
// before limit; other fields show their text whole.
ShownText ShownFieldText(Field field, std::string_view full, std::size_t limit = kShownListBytes);

// The text a cut list shows: its beginning and "...", as the terms lists end.
std::string CutListText(std::string_view beginning);

// How many terms a list text holds (its items joined by ", ", "..." not counted).
std::size_t ListItems(std::string_view list);

}  // namespace kalvero::cases
