// The worked exercise of a case: a statement in words and its answer. The main window keeps
// the latest one of each of the eight cases; the exercise files are made of them.
#pragma once

#include <string>

namespace kalvero {

struct Exercise {
    std::string Statement;
    std::string Answer;
    bool operator==(const Exercise&) const = default;
};

// Line break of every multi-line text.
inline constexpr const char* NL = "\r\n";

}  // namespace kalvero
