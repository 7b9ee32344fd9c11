// Dirlanc's path rules: the path argument as the file chooser gave it, at most 255 characters,
// a file path cut back to its folder, and the "Not found" decision after the desktop's answer.
// main.cpp supplies the desktop's "open" request and shows the box.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::dirlanc {

inline constexpr std::size_t kMaxPathChars = 255;
inline constexpr const char* kNotFoundTitle = "Not found";

// An argument arrives already split from the others (the starter passes an argument list). One
// that is wholly enclosed in double or in single quotes loses them, and the quote written twice
// inside stands for one; any other argument is taken as it is, apostrophes included.
std::string Unquoted(std::string_view argument);

// The first characters of path, at most max of them; a character (UTF-8) is never split.
std::string FirstChars(std::string_view path, std::size_t max = kMaxPathChars);

// A path holding a "." is taken for a file and cut back to its last "/", which stays. A path
// without any "/" has no folder part and stays as it is.
std::string CutToFolder(std::string path);

// Steps 1 and 2: the first argument, unquoted, at most 255 characters, cut to its folder.
// No argument gives the empty path.
std::string FolderToOpen(const std::vector<std::string>& arguments);

struct Result {
    std::string path;       // what was asked to open; also the body of the box
    bool notFound = false;  // the desktop refused: show the "Not found" box
};

// The whole run: the path, the desktop's "open" request (true when it opened), the decision.
Result RunDirlanc(const std::vector<std::string>& arguments, const std::function<bool(const std::string&)>& open);

}  // namespace kalvero::dirlanc
