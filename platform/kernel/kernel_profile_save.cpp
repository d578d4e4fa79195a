// kernel_profile_save.cpp - putting a profile file's new bytes on disk so
// that the file always holds either its old or its new content, complete,
// and keeps its owner, mode, hard links and symbolic links.
//
// Two ways of writing:
// - Replace: the new content goes into a new file beside the old one,
//   which is then renamed over it.  A reader never sees half a file, and
//   a writer killed half-way leaves the old file as it was.  The new file
//   is made without a name (O_TMPFILE) and named only for the rename, so a
//   kill while it is written leaves nothing behind; its name is fixed per
//   settings file ("kavr.INI.new"), so a kill between naming and renaming
//   leaves at most that one file, which the next save takes away.
// - In place: when no new file can be made in the folder, when the file has
//   other hard links, or when a new file could not have the old one's
//   owner.  The file is never cut: content shorter than the old is padded
//   to the old length with a comment line (kPaddingLine), so that the new
//   bytes from the first change on go out in one pwrite and nothing
//   follows it.  Until the write the file is the old one, after it the new
//   one; there is no moment in between at which a kill leaves the new
//   content followed by the end of the old (a cut after the write would
//   leave that moment).  The padding is a comment, read as nothing, and
//   the next save takes it away.  When the write fails, the old bytes are
//   written back.  (A journal beside the file would need a folder the user
//   may write, which is just what this case lacks.)
//
// The whole read-modify-write is done under a lock on the file itself
// (Locked, OpenLocked), and the new file's fixed name under a lock on the
// folder.
//
// A file that this process may not open for writing is left as it is, as
// Windows leaves a read-only file: it is never replaced behind its back.
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel_profile_file.h"

namespace plat::profile {

namespace {

enum class Outcome {
    Done,
    Failed,
    NoRoom,   // no new file could be made or filled beside the old one
    Raced,    // a file was made at the path meanwhile
};

// Errors that say the folder takes no new file, or the disk no more
// blocks: writing in place may still work then.
bool IsNoRoom(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

bool WriteAt(int fd, const char* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAt(int fd, std::string* data, size_t size) {
    data->resize(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n = pread(fd, data->data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    data->resize(done);
    return true;
}

// A lock on fd (LOCK_SH or LOCK_EX), waiting at most about five seconds
// for another program's, so that a stopped process cannot hang this one's
// start or exit; false with errno EWOULDBLOCK then.  A save holds the lock
// only while it reads and writes, a few milliseconds for a settings file.
bool Lock(int fd, int operation) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;   // a file system without locks: go on unlocked
        usleep(10000);
    }
    errno = EWOULDBLOCK;
    return false;
}

constexpr char kLockedOut[] = "Another program keeps the file locked";

// The file a path names once its symbolic links are followed; the last
// one may name a file that does not exist yet (a dangling link is written
// through, so that the link stays a link).
bool FollowLinks(const std::string& path, std::string* target) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *target = p;
            return true;
        }
        char link[PATH_MAX];
        ssize_t n = readlink(p.c_str(), link, sizeof link);
        if (n < 0) return false;
        if (n == 0 || static_cast<size_t>(n) >= sizeof link) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string next(link, static_cast<size_t>(n));
        size_t slash = p.rfind('/');
        p = next[0] == '/' || slash == std::string::npos ? next : p.substr(0, slash + 1) + next;
    }
    errno = ELOOP;
    return false;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Earlier versions named their new files NAME.new-PID-N, and a kill left
// them behind: those of processes that are gone are removed.
void SweepOldNewFiles(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::string prefix = name + ".new-";
    while (dirent* entry = readdir(dir)) {
        const char* rest = entry->d_name;
        if (std::strncmp(rest, prefix.c_str(), prefix.size()) != 0) continue;
        rest += prefix.size();
        char* end = nullptr;
        long pid = std::strtol(rest, &end, 10);
        if (end == rest || *end != '-' || pid <= 0 || pid > INT_MAX) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::string stale = folder + "/" + entry->d_name;
        struct stat info;
        if (lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(stale.c_str());
    }
    closedir(dir);
}

// Fills a new file: the bytes, the old file's mode and owner, on disk.
bool Fill(int fd, const std::string& bytes, const struct stat* old) {
    if (!WriteAt(fd, bytes.data(), bytes.size(), 0)) return false;
    if (old != nullptr) {
        if (fchmod(fd, old->st_mode & 07777) != 0) return false;
        if ((old->st_uid != geteuid() || old->st_gid != getegid()) && fchown(fd, old->st_uid, old->st_gid) != 0)
            return false;
    }
    return fsync(fd) == 0;
}

// A file made without a name in folder, or -1 with errno EOPNOTSUPP when
// the file system cannot make one.
int OpenUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EISDIR || errno == EINVAL || errno == ENOTSUP)) errno = EOPNOTSUPP;
    return fd;
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the filled unnamed file fd the name temporary; false with errno
// EOPNOTSUPP when it cannot be named (no /proc).
bool NameUnnamed(int fd, const std::string& temporary) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == ENOENT && access("/proc/self/fd", F_OK) != 0) errno = EOPNOTSUPP;
    return false;
}

Outcome Failure(int error, int* saved) {
    *saved = error;
    return IsNoRoom(error) ? Outcome::NoRoom : Outcome::Failed;
}

// The new content in a new file renamed over target.  While the folder is
// locked, no other writer is between naming its new file and renaming it,
// so a file of the fixed name found then is one a kill left behind.
Outcome Replace(const std::string& target, const std::string& bytes, const struct stat* old, int* error) {
    std::string folder = FolderOf(target), name = NameOf(target);
    std::string temporary = folder + "/" + name + ".new";
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Descriptor file(OpenUnnamed(folder));
    bool unnamed = file.Get() >= 0;
    if (!unnamed && errno != EOPNOTSUPP) return Failure(errno, error);
    if (unnamed && !Fill(file.Get(), bytes, old)) return Failure(errno, error);
    if (dir.Get() >= 0 && !Lock(dir.Get(), LOCK_EX)) return Failure(errno, error);
    SweepOldNewFiles(folder, name);
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) return Failure(errno, error);
    if (unnamed && !NameUnnamed(file.Get(), temporary)) {
        if (errno != EOPNOTSUPP) return Failure(errno, error);
        unnamed = false;
    }
    if (!unnamed) {
        file.Reset(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.Get() < 0) return Failure(errno, error);
        if (!Fill(file.Get(), bytes, old)) {
            int saved = errno;
            unlink(temporary.c_str());
            return Failure(saved, error);
        }
    }
    if (!file.Close()) {
        int saved = errno;
        unlink(temporary.c_str());
        return Failure(saved, error);
    }
    // A new file takes the name only where nothing stands yet (a link
    // fails if another program made the file meanwhile, where a rename
    // would replace it unread).
    if (old == nullptr) {
        int linked = link(temporary.c_str(), target.c_str());
        int saved = errno;
        unlink(temporary.c_str());
        if (linked != 0 && saved == EEXIST) return Outcome::Raced;
        if (linked != 0) return Failure(saved, error);
    } else if (rename(temporary.c_str(), target.c_str()) != 0) {
        int saved = errno;
        unlink(temporary.c_str());
        return Failure(saved, error);
    }
    if (dir.Get() >= 0) fsync(dir.Get());   // the rename itself on disk
    return Outcome::Done;
}

// What content shorter than the old by room bytes is followed by, written
// in place: one padding line, at least room bytes long, after a line end
// for a last line without one.
std::string Padding(const std::string& text, size_t room) {
    std::string pad = !text.empty() && text.back() != '\n' ? "\n" : "";
    pad.append(kPaddingLine);
    if (pad.size() + 1 < room) pad.append(room - pad.size() - 1, ' ');
    pad.push_back('\n');
    return pad;
}

// The new content written over the old in the same file, in one pwrite of
// the bytes from the first change on, never cut (above).
bool WriteInPlace(int fd, const std::string& bytes, int* error) {
    struct stat info;
    std::string old;
    if (fstat(fd, &info) != 0 || !ReadAt(fd, &old, static_cast<size_t>(info.st_size))) {
        *error = errno;
        return false;
    }
    if (old == bytes) return true;
    std::string text = bytes;
    if (text.size() < old.size()) text += Padding(text, old.size() - text.size());
    size_t same = 0;
    while (same < old.size() && same < text.size() && old[same] == text[same]) ++same;
    off_t at = static_cast<off_t>(same);
    if (WriteAt(fd, text.data() + same, text.size() - same, at) && fsync(fd) == 0) return true;
    *error = errno;
    // Back to the old content: it fitted before, so it fits again.
    WriteAt(fd, old.data() + same, old.size() - same, at);
    if (ftruncate(fd, static_cast<off_t>(old.size())) == 0) fsync(fd);
    return false;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_ino == b.st_ino && a.st_dev == b.st_dev; }

}  // namespace

void Descriptor::Reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
}

bool Descriptor::Close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
}

bool OpenLocked(const std::string& path, bool toChange, Locked* locked, std::string* reason) {
    if (!FollowLinks(path, &locked->target)) {
        *reason = std::strerror(errno);
        return false;
    }
    const char* target = locked->target.c_str();
    // Locked, the file must still be the one the path names: another
    // writer may have renamed a new file over it meanwhile.
    for (int attempt = 0;; ++attempt) {
        // Non-blocking, so that a FIFO in the file's place cannot stop the program.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        locked->writeError = 0;
        int fd = toChange ? open(target, O_RDWR | flags) : -1;
        // A folder of the path that is missing, a file or a link loop: no
        // file can be there; making it will say why it cannot be made.
        auto none = [] { return errno == ENOENT || errno == ENOTDIR || errno == ELOOP; };
        if (toChange && fd < 0 && !none()) locked->writeError = errno;
        if (fd < 0) fd = open(target, O_RDONLY | flags);   // unchanged content needs no write
        locked->file.Reset(fd);
        if (fd < 0) {
            if (none()) return true;   // no file (yet)
            *reason = std::strerror(errno);
            return false;
        }
        if (!toChange) locked->writeError = EBADF;
        if (fstat(fd, &locked->info) != 0) {
            *reason = std::strerror(errno);
            return false;
        }
        if (!S_ISREG(locked->info.st_mode)) {
            *reason = S_ISDIR(locked->info.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
            return false;
        }
        if (!Lock(fd, toChange && locked->writeError == 0 ? LOCK_EX : LOCK_SH)) {
            *reason = kLockedOut;
            return false;
        }
        struct stat now;
        if (stat(target, &now) == 0 && SameFile(now, locked->info)) break;
        if (attempt >= 4) {
            // Written now, the save would go to a file no longer named by
            // the path, or be put in place with that file's owner and mode.
            *reason = "Another program keeps replacing the file";
            return false;
        }
    }
    if (fstat(locked->file.Get(), &locked->info) != 0) {   // as it is now that it is locked
        *reason = std::strerror(errno);
        return false;
    }
    return true;
}

SaveResult Save(Locked* locked, const std::string& bytes, std::string* reason) {
    int error = 0;
    if (locked->file.Get() < 0) {
        Outcome outcome = Replace(locked->target, bytes, nullptr, &error);
        if (outcome == Outcome::Done) return SaveResult::Done;
        if (outcome == Outcome::Raced) return SaveResult::Raced;
        *reason = std::strerror(error);
        return SaveResult::Failed;
    }
    if (locked->writeError != 0) {
        *reason = std::strerror(locked->writeError);   // not ours to write: it stays as it is
        return SaveResult::Failed;
    }
    const struct stat& info = locked->info;
    // Renaming a new file over a hard-linked one would part the links, and
    // one made by another user than the owner would change hands.
    bool replaceable = info.st_nlink <= 1 && (info.st_uid == geteuid() || geteuid() == 0);
    if (replaceable) {
        Outcome outcome = Replace(locked->target, bytes, &info, &error);
        if (outcome == Outcome::Done) return SaveResult::Done;
        if (outcome == Outcome::Failed) {
            *reason = std::strerror(error);
            return SaveResult::Failed;
        }
    }
    if (WriteInPlace(locked->file.Get(), bytes, &error)) return SaveResult::Done;
    *reason = std::strerror(error);
    return SaveResult::Failed;
}

// Under the folder's lock, which a save holds from naming its new file to
// renaming it: a file of the fixed name found then is one a kill left.
void SweepNewFile(const Locked& locked) {
    std::string folder = FolderOf(locked.target);
    std::string temporary = folder + "/" + NameOf(locked.target) + ".new";
    struct stat info;
    if (lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || !Lock(dir.Get(), LOCK_EX)) return;
    if (lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(temporary.c_str());
}

}  // namespace plat::profile
