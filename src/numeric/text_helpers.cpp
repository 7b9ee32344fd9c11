#include "text_helpers.h"

#include <algorithm>

namespace kalvero {

std::string CharAt(std::string_view s, int p) {
    if (p < 1 || static_cast<std::size_t>(p) > s.size()) return {};
    return std::string(1, s[static_cast<std::size_t>(p) - 1]);
}

std::string DeleteAt(std::string_view s, int pos, int& len) {
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return std::string(s);
    const int remaining = static_cast<int>(s.size()) - pos + 1;
    if (len > remaining) len = remaining;
    if (len < 0) len = 0;
    std::string out(s.substr(0, static_cast<std::size_t>(pos) - 1));
    out += s.substr(static_cast<std::size_t>(pos - 1 + len));
    return out;
}

std::string DeleteFirst(std::string_view s, std::string_view sub) {
    std::size_t at = s.find(sub);
    if (sub.empty() || at == std::string_view::npos) return std::string(s);
    int len = static_cast<int>(sub.size());
    return DeleteAt(s, static_cast<int>(at) + 1, len);
}

std::string InsertAt(std::string_view s, std::string_view ins, int& pos) {
    if (s.empty()) return std::string(ins);
    if (pos > static_cast<int>(s.size()) + 1) pos = static_cast<int>(s.size()) + 1;
    if (pos < 1) pos = 1;
    std::string out(s.substr(0, static_cast<std::size_t>(pos) - 1));
    out += ins;
    out += s.substr(static_cast<std::size_t>(pos) - 1);
    return out;
}

std::string ReplaceFirst(std::string_view s, std::string_view old, std::string_view replacement) {
    std::size_t at = s.find(old);
    if (old.empty() || at == std::string_view::npos) return std::string(s);
    std::string out(s.substr(0, at));
    out += replacement;
    out += s.substr(at + old.size());
    return out;
}

std::string ReplaceAll(std::string_view s, std::string_view old, std::string_view replacement) {
    if (old.empty()) return std::string(s);
    std::string out;
    // When the replacement shares no character with old, no replacement can make a new
    // occurrence, so one pass gives exactly what the repeated search from the start gives.
    // Not so for an empty replacement: deleting joins its neighbours ("aabb" without "ab").
    const bool disjoint = !replacement.empty() && replacement.find_first_of(old) == std::string_view::npos;
    if (disjoint || replacement.find(old) != std::string_view::npos) {
        std::size_t from = 0;
        for (std::size_t at = s.find(old); at != std::string_view::npos; at = s.find(old, from)) {
            out += s.substr(from, at - from);
            out += replacement;
            from = at + old.size();
        }
        out += s.substr(from);
        return out;
    }
    // Otherwise a replacement may form a new occurrence that begins at most old.size() - 1
    // characters before it; searching on from there equals searching from the start.
    out = std::string(s);
    std::size_t from = 0;
    // Bounded, so that a rewriting that never settles still ends.
    for (std::size_t rounds = 0; rounds < 1000000; ++rounds) {
        std::size_t at = out.find(old, from);
        if (at == std::string::npos) break;
        out.replace(at, old.size(), replacement);
        from = at >= old.size() - 1 ? at - (old.size() - 1) : 0;
    }
    return out;
}

std::string SortChars(std::string_view s) {
    std::string out(s);
    std::stable_sort(out.begin(), out.end(),
                     [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    return out;
}

std::string AddIfAbsent(std::string_view item, std::string_view set) {
    if (set.find(item) != std::string_view::npos) return std::string(set);
    std::string out(set);
    out += item;
    return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Repeat(int n, std::string_view text) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

}  // namespace kalvero
