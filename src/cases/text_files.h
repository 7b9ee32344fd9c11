// Whole small text files: UTF-8, lines ended by CR LF; reading accepts LF alone too.
#pragma once

#include <string>

namespace kalvero {

// All lines of the file joined, each followed by CR LF; what was read so far (empty for a
// missing file) when it cannot be read. No message.
std::string ReadTextFile(const std::string& path);

// Replaces the file by text as one line followed by CR LF. Writes a temporary file beside it
// and renames it over the old one, so a failed write leaves the old file whole. False on failure.
bool WriteTextFile(const std::string& text, const std::string& path);

}  // namespace kalvero
