// kernel_profile_file.h - a private profile (INI) file held as its lines,
// so that a write changes one line and keeps every other section, key,
// comment, blank line, each line's own line end, a UTF-8 mark at the start
// and the order as they were.
//
// The lines point into the file's bytes rather than holding copies, and a
// line is four bytes (where it starts): a large file costs its own size
// and four bytes a line, with one allocation for the bytes and one for
// the lines.  A line's end, line end, kind, name and value are read off
// its text when asked for.
#pragma once
#ifndef KAVR_INSIDE_KERNEL
#error "kernel_profile_file.h is KERNEL's own header: a program includes win16.h"
#endif

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::profile {

enum class LineKind : uint8_t {
    Other,     // blank, comment (';'), or malformed: kept, never matched
    Section,   // [name]
    Entry,     // key=value
};

enum class Eol : uint8_t { None, Lf, CrLf };   // a line's own line end

// Where a line's text starts in File::data, or with kMade which of
// File::made it is; kSection marks a section header, so that finding a
// section looks at the headers alone.
struct Line {
    uint32_t ref = 0;
};
constexpr uint32_t kMade = 1u << 31, kSection = 1u << 30, kRefMask = kSection - 1;

// A line written by a call, with its line end.
struct MadeLine {
    std::string text;
    Eol eol = Eol::Lf;
};

struct File {
    std::string data;                 // the bytes read, after a UTF-8 mark
    std::vector<MadeLine> made;       // lines that calls wrote
    std::vector<Line> lines;
    bool bom = false;                 // the file started with a UTF-8 mark
};

// The largest file read: the line offsets are 30-bit.
constexpr size_t kMaxFileSize = size_t{1} << 30;

std::string_view Text(const File& file, const Line& line);
Eol EolOf(const File& file, const Line& line);
LineKind Kind(const File& file, const Line& line);
std::string_view Name(const File& file, const Line& line);
std::string_view Value(const File& file, const Line& line);

// Takes the bytes of a file apart into lines (data at most kMaxFileSize).
void Parse(std::string data, File* file);
// The bytes of the file as it now stands.
std::string Serialize(const File& file);
// The same, taken out of the file, which is left empty (for a large file
// its lines are given back before the new bytes are made).
std::string TakeBytes(File* file);
// A line of the given text, kept in file->made; it is not inserted.
Line MakeLine(File* file, std::string text, Eol eol);

// A line that a save written in place adds to fill the room that shorter
// content leaves, so that the file is never cut (below).  Trim(text) of
// such a line is exactly this; each save takes the old ones away.
constexpr std::string_view kPaddingLine = "; (room kept for the next save)";
// Takes the padding lines out of a file; true when there were any.
bool DropPadding(File* file);

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd = -1);
    // Closes it and reports whether the close succeeded (errno set when not).
    bool Close();

private:
    int fd_;
};

// A profile file opened and locked (flock, on the file itself, so that a
// folder the user may not write still works): shared to read, exclusive to
// change.  Every read of the file, and every read-modify-write from the
// read to the write, happens under the lock, so that no reader sees a
// write half done and two writers never mix their files: the last one's
// values win.  The lock ends with the Locked.
struct Locked {
    std::string target;   // the path once its symbolic links are followed
    Descriptor file;      // -1: there is no file
    struct stat info {};  // of the file, as locked
    int writeError = 0;   // why it cannot be written (errno), 0 when it can
};

// Opens and locks the file path names; a missing file is no file (and no
// lock: a new file is made so that it never replaces one made meanwhile).
// Waits a few seconds at most for another program's lock.  False with
// *reason when the file cannot be had.
bool OpenLocked(const std::string& path, bool toChange, Locked* locked, std::string* reason);
// The locked file's bytes (none when there is no file); false with errno
// set when they cannot be read.
bool ReadLocked(const Locked& locked, std::string* data);

// Reads a file.  A missing file reads as empty (true, *exists false);
// false with *reason when it exists but cannot be read.
bool Load(const std::string& path, File* file, bool* exists, std::string* reason);

// Index of the first section with this name (any case), or -1.
int FindSection(const File& file, std::string_view section);
// The index just past a section's last line (the next header or the end).
int SectionEnd(const File& file, int sectionIndex);
// Index of the first entry with this key (any case) in a section, or -1.
int FindKey(const File& file, int sectionIndex, std::string_view key);

// Blanks (spaces and tabs) removed from both ends.
std::string_view Trim(std::string_view s);
bool SameName(std::string_view a, std::string_view b);

enum class SaveResult {
    Done,
    Failed,   // *reason says why
    Raced,    // another program made the file meanwhile: read it and try again
};

// Writes bytes as the new content of the locked file (opened to change).
// A file that exists is replaced by way of a new file renamed over it when
// that keeps its owner, mode and links; otherwise it is written in place,
// and restored when that fails.  A file this process may not open for
// writing is never touched.  A missing file is made.
SaveResult Save(Locked* locked, const std::string& bytes, std::string* reason);

// Takes away the new file (NAME.new) that a save killed between making it
// and renaming it left beside the locked file.
void SweepNewFile(const Locked& locked);

}  // namespace plat::profile
