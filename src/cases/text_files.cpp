#include "text_files.h"

namespace kalvero {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string ReadTextFile(const std::string& path, files::ReadProblem* problem) {
    const files::ReadResult read = files::ReadSmallFile(path);
    if (problem) *problem = read.problem;
    std::string all;
    std::string_view rest = read.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        all.append(line).append(kLineEnd);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return all;
}

bool WriteTextFile(const std::string& text, const std::string& path) {
    return files::ReplaceFile(path, text + kLineEnd).ok;
}

}  // namespace kalvero
