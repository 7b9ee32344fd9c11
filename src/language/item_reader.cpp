/*
 * Cuts a text into items with one position that only moves forward, and loads a settings file's
 * text. Next drops leading blanks, takes one item and uses up at most one comma or line end, so
 * the following call starts at the next item. An empty result can be an empty item as well as the
 * end, so callers ask AtEnd first.
 */
#include "language/item_reader.h"

#include <utility>

namespace kalvero {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void TrimRight(std::string& s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
}

}  // namespace

ItemReader::ItemReader(std::string text) : text_(std::move(text)) {
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

bool ItemReader::AtLineEnd() const { return pos_ < text_.size() && IsLineEnd(text_[pos_]); }

void ItemReader::SkipLineEnd() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r') {
        ++pos_;
        // CR LF has to go as one line end: taken as two, "a\r\nb" would give an extra empty item
        // between a and b.
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    }
}

void ItemReader::SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

std::string ItemReader::Next() {
    SkipBlanks();
    if (AtEnd()) return {};
    if (AtLineEnd()) {
        SkipLineEnd();
        return {};
    }
    std::string item;
    if (text_[pos_] == '"') {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !IsLineEnd(text_[pos_])) item += text_[pos_++];
        if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
        // Whatever stands between the closing quote and the delimiter is not part of the item.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) item += text_[pos_++];
        // Only an unquoted item is trimmed; blanks inside quotes belong to the item, so "\"a \""
        // keeps its blank.
        TrimRight(item);
    }
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
    } else {
        SkipLineEnd();
    }
    return item;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text, files::ReadProblem* problem) {
    files::ReadResult read = files::ReadSmallFile(path);
    if (problem) *problem = read.problem;
    text = std::move(read.bytes);
    return read.problem == files::ReadProblem::None;
}

}  // namespace kalvero
