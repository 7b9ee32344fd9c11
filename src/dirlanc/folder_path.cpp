/*
 * Works out from the first command-line argument which folder to show and has the caller's open
 * function show it. The steps run in a fixed order: quotes off, cut to the character limit, cut
 * back to the last slash; a dot or slash beyond the limit therefore plays no part. With no
 * arguments the path is empty and is still handed to open, which has to decide about it.
 */
#include "folder_path.h"

namespace kalvero::dirlanc {

std::string Unquoted(std::string_view argument) {
    if (argument.size() < 2) return std::string(argument);
    const char q = argument.front();
    if ((q != '"' && q != '\'') || argument.back() != q) return std::string(argument);
    const std::string_view inner = argument.substr(1, argument.size() - 2);
    std::string out;
    out.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out += inner[i];
        // Skips the second of two equal quotes: 'it''s' gives it's. A lone quote inside is kept.
        if (inner[i] == q && i + 1 < inner.size() && inner[i + 1] == q) ++i;
    }
    return out;
}

std::string FirstChars(std::string_view path, std::size_t max) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // In UTF-8 the bytes of the form 10xxxxxx continue a character. Only the others are
        // counted, so the cut falls just before the start of a character.
        const bool continuation = (static_cast<unsigned char>(path[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        if (chars == max) return std::string(path.substr(0, i));
        ++chars;
    }
    return std::string(path);
}

std::string CutToFolder(std::string path) {
    if (path.find('.') == std::string::npos) return path;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    path.resize(slash + 1);
    return path;
}

std::string FolderToOpen(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    return CutToFolder(FirstChars(Unquoted(arguments.front())));
}

Result RunDirlanc(const std::vector<std::string>& arguments, const std::function<bool(const std::string&)>& open) {
    Result result;
    result.path = FolderToOpen(arguments);
    result.notFound = !open(result.path);
    return result;
}

}  // namespace kalvero::dirlanc
