// Reading settings files item by item, as "Tools.rel" and "Lng.txt" are read: an item ends at a
// comma or at the end of the line, blanks around it are dropped, a leading double quote groups.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "files/safe_files.h"

namespace kalvero {

// Reads the items of a text one after another. Line ends may be CR LF, LF or CR alone.
// - Blanks and tabs before and after an item are dropped.
// - An item ends at a comma (the comma is used up) or at the end of its line (the line end is
//   used up); so "a," at the end of a line is followed by one empty item, and an empty line is
//   one empty item.
// - An item that begins with a double quote runs to the closing quote, which is dropped with
//   the opening one; whatever follows on the line up to the next comma is skipped. Without a
//   closing quote the item runs to the end of its line, so one stray quote cannot swallow the
//   rest of a file.
// - A UTF-8 byte order mark at the very start is skipped.
class ItemReader {
public:
    explicit ItemReader(std::string text);

    // True when nothing is left to read (the end of the file has been reached).
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The next item; the empty text at the end.
    std::string Next();

private:
    bool AtLineEnd() const;
    void SkipLineEnd();
    void SkipBlanks();

    std::string text_;
    std::size_t pos_ = 0;
};

// The whole content of a settings file. False when it is missing, not a regular file, larger
// than a settings file can be or cannot be read; text is then empty and problem (when given)
// says which.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text, files::ReadProblem* problem = nullptr);

}  // namespace kalvero
