#include "files/safe_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace kalvero::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".kalvero-";
constexpr std::string_view kSuffix = ".tmp";

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The folder's entry itself reaches the disk, so that a rename survives a power loss.
void SyncFolder(const fs::path& folder) {
    const Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) (void)::fsync(fd.get());
}

// A new file beside target that nobody else uses, created exclusively; its path in tempPath.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name.append(target.filename().string()).append(kMarker);
        name.append(std::to_string(::getpid())).append("-").append(std::to_string(counter++)).append(kSuffix);
        tempPath = folder / name;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes head and tail into a new temporary file beside target with the permissions and owner
// of old (when there was one), flushes it and puts it in target's place: renamed over it, or,
// without replace, linked only where no file is (EEXIST otherwise).
WriteResult WriteAndRename(const fs::path& target, std::string_view head, std::string_view tail,
                           const struct stat* old, bool replace) {
    // What a killed run left here goes before this run adds its own.
    RemoveStaleTemporaries(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    fs::path tempPath;
    Descriptor fd(CreateTemporary(target, 0666, tempPath));
    if (fd.get() < 0) return {false, errno};
    if (old) {
        (void)::fchown(fd.get(), old->st_uid, old->st_gid);
        (void)::fchmod(fd.get(), old->st_mode & 07777);
    }
    int error = 0;
    if (!WriteAll(fd.get(), head) || !WriteAll(fd.get(), tail) || ::fsync(fd.get()) != 0) error = errno;
    if (::close(fd.release()) != 0 && error == 0) error = errno;
    if (error == 0) {
        if (replace) {
            if (std::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
        } else if (::link(tempPath.c_str(), target.c_str()) == 0) {
            ::unlink(tempPath.c_str());
        } else if (errno == EEXIST) {
            error = EEXIST;
        } else if (std::rename(tempPath.c_str(), target.c_str()) != 0) {
            // Folders without hard links (a memory stick's) take the rename.
            error = errno;
        }
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return {false, error};
    }
    SyncFolder(target.parent_path());
    return {true, 0};
}

// The file a path names when it is a link: the link's final target, even one not yet created.
fs::path FollowLinks(const fs::path& path) {
    fs::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

bool ReadAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) return true;
    }
}

}  // namespace

ReadResult ReadSmallFile(const fs::path& path, std::size_t limit) {
    ReadResult result;
    // O_NONBLOCK: opening a pipe without a writer would otherwise wait for one forever.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        result.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.problem = ReadProblem::Unreadable;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.problem = ReadProblem::NotRegular;
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > limit) {
        result.problem = ReadProblem::TooLarge;
        return result;
    }
    std::string bytes;
    if (!ReadAll(fd.get(), bytes, limit)) {
        result.problem = ReadProblem::Unreadable;
        return result;
    }
    // A file that grew while it was read counts by what it holds.
    if (bytes.size() > limit) {
        result.problem = ReadProblem::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

std::string ProblemText(ReadProblem problem) {
    switch (problem) {
        case ReadProblem::None: return "it was read";
        case ReadProblem::Missing: return "it does not exist";
        case ReadProblem::NotRegular: return "it is not a regular file (a folder, a pipe or a device)";
        case ReadProblem::TooLarge:
            return "it is larger than " + std::to_string(kSettingsFileLimit / 1024) +
                   " KiB, far more than such a file holds";
        case ReadProblem::Unreadable: return "it cannot be read";
    }
    return {};
}

WriteResult ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) return {false, EINVAL};
    struct stat old {};
    const bool existed = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    return WriteAndRename(path, bytes, {}, existed ? &old : nullptr, /*replace=*/true);
}

WriteResult AppendWhole(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) return {false, ENOENT};
    const fs::path target = FollowLinks(path);
    // Two windows appending at once must both land: each holds a lock on the file it copies and
    // starts again when, once it has the lock, the name has moved on to another writer's copy.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Descriptor fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) {
            if (errno != ENOENT) return {false, errno};
            // A new file: linked into place only if nobody made one meanwhile.
            const WriteResult made = WriteAndRename(target, {}, bytes, nullptr, /*replace=*/false);
            if (made.ok || made.error != EEXIST) return made;
            continue;
        }
        struct stat old {};
        if (::fstat(fd.get(), &old) != 0) return {false, errno};
        if (S_ISDIR(old.st_mode)) return {false, EISDIR};
        if (!S_ISREG(old.st_mode)) return {false, EINVAL};
        // Written only where the file itself could be written, as an append would.
        if (::access(target.c_str(), W_OK) != 0) return {false, errno};
        // A file system without locks (some network shares) goes on unlocked.
        while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat now {};
        if (::stat(target.c_str(), &now) != 0 || now.st_ino != old.st_ino || now.st_dev != old.st_dev) continue;
        std::string content;
        if (!ReadAll(fd.get(), content, static_cast<std::size_t>(-1))) return {false, errno};
        return WriteAndRename(target, content, bytes, &old, /*replace=*/true);
    }
    return {false, EAGAIN};
}

bool IsOurTemporary(const std::string& name) {
    const std::size_t marker = name.rfind(kMarker);
    if (name.empty() || name[0] != '.' || marker == std::string::npos || marker < 2) return false;
    if (name.size() < kSuffix.size() || name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return false;
    const std::string middle = name.substr(marker + kMarker.size(),
                                           name.size() - kSuffix.size() - marker - kMarker.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return false;
    for (std::size_t i = 0; i < middle.size(); ++i)
        if (i != dash && (middle[i] < '0' || middle[i] > '9')) return false;
    return true;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsOurTemporary(name)) continue;
        const std::size_t start = name.rfind(kMarker) + kMarker.size();
        const long pid = std::strtol(name.c_str() + start, nullptr, 10);
        // This run or another running copy of the program may be writing it right now.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace kalvero::files
