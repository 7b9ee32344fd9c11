// Whole small text files: UTF-8, lines ended by CR LF; reading accepts LF alone too. Only a
// regular file of a settings file's size is read, and a file is replaced whole or not at all.
#pragma once

#include <string>

#include "files/safe_files.h"

namespace kalvero {

// All lines of the file joined, each followed by CR LF; empty for a missing file and for one
// that is not read (not a regular file, larger than a settings file, unreadable), with the
// reason in problem when given. No message.
std::string ReadTextFile(const std::string& path, files::ReadProblem* problem = nullptr);

// Replaces the file by text as one line followed by CR LF, through a new temporary file beside
// it that is renamed over the old one, so the file is old or new, whole. False on failure.
bool WriteTextFile(const std::string& text, const std::string& path);

}  // namespace kalvero
