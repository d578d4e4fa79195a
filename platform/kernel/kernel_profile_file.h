// kernel_profile_file.h - a private profile (INI) file held as its lines,
// so that a write changes one line and keeps every other section, key,
// comment, blank line and the order as they were.
#pragma once

#include <string>
#include <vector>

namespace plat::profile {

enum class LineKind {
    Other,     // blank, comment (';'), or malformed: kept, never matched
    Section,   // [name]
    Entry,     // key=value
};

struct Line {
    std::string text;   // as in the file, without its line break
    LineKind kind = LineKind::Other;
    std::string name;   // section name or key, blanks around it removed
    std::string value;  // entry value, blanks around it removed
};

struct File {
    std::vector<Line> lines;
    bool crlf = false;  // the file's line breaks; written back the same way
};

// Classifies one line of text.
Line ParseLine(const std::string& text);
// Reads a file: false when it exists but cannot be read.  A missing file
// reads as empty (true).
bool Load(const std::string& path, File* file, bool* exists);
// Writes the file by way of a new file in the same directory renamed over
// the old one, so a reader never sees half of it; the old file's mode is kept.
bool Save(const std::string& path, const File& file);

// Index of the first section with this name (any case), or -1.
int FindSection(const File& file, const std::string& section);
// The index just past a section's last line (the next header or the end).
int SectionEnd(const File& file, int sectionIndex);
// Index of the first entry with this key (any case) in a section, or -1.
int FindKey(const File& file, int sectionIndex, const std::string& key);

// Blanks (spaces and tabs) removed from both ends.
std::string Trim(const std::string& s);
bool SameName(const std::string& a, const std::string& b);

}  // namespace plat::profile
