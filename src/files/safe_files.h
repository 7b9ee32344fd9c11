// The program's own small files, read and written so that nothing hangs, nothing grows without
// bound and a crash at any moment leaves every file whole: settings files are read only when
// they are regular files of a sane size, replaced through a new temporary file, and exercise
// files are appended to by writing a whole new copy. Plain C++ and POSIX calls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kalvero::files {

// Why a file was not read.
enum class ReadProblem { None, Missing, NotRegular, TooLarge, Unreadable };

struct ReadResult {
    std::string bytes;                       // empty unless problem is None
    ReadProblem problem = ReadProblem::None;
};

// What a settings file can hold at most; any real one is far smaller.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

// Reads a whole file that is a regular file (a link to one counts) of at most limit bytes. A
// pipe, a device or a folder is refused without being opened for long, so nothing blocks.
ReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t limit = kSettingsFileLimit);

// Why a file was left aside, in a short English clause ("it is not a regular file").
std::string ProblemText(ReadProblem problem);

struct WriteResult {
    bool ok = false;
    int error = 0;  // errno of the failure; 0 on success
};

// Replaces the file at path by bytes: they go into a new temporary file created exclusively
// beside it (no link followed), which is flushed to the disk and renamed over the old file, so
// that the file is either old or new, whole, at any moment. The temporary file is removed on
// every failure.
WriteResult ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes to the file at path (created when missing; a link is followed to its target):
// a copy of the old content with bytes after it is written beside the file, flushed and renamed
// over it with the old file's permissions. After a crash or a power loss the file holds its old
// content or the old content and the whole of bytes, never a part. Appends made at once from
// several programs all land, one after the other (the file is locked while it is copied). A
// folder, a pipe or a device is refused, and so is a file that could not be written in place.
WriteResult AppendWhole(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files of this program's naming that a run which died left in folder
// (those whose process no longer runs); returns how many went. Every write above does it first
// in its own folder, and the program at start in its settings folder.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The name pattern of those temporary files, for tests: ".<name>.kalvero-<pid>-<n>.tmp".
bool IsOurTemporary(const std::string& fileName);

}  // namespace kalvero::files
