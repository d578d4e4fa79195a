// help_file.h - a help file read into topics, keywords and links.
//
// The help file is plain text.  Lines that begin with '@' are directives:
//   @file TITLE            the file's title ("TITLE Help" in the caption)
//   @topic ID TITLE        starts a topic; the first one is the contents
//   @keywords A; B C; ...  index entries of the current topic
//   @link ID               a line of its own: a link to topic ID
// Every other line is text of the current topic: paragraphs separated by
// blank lines, lines starting with two blanks kept as they are, lines
// starting with "- " list items.
//
// Reading never fails on content: whatever can be shown is kept, and what
// had to be passed over is listed in HelpFile::problems.  This part is
// plain C++ and needs no window system.
#pragma once
#ifndef KAVR_INSIDE_HELP
#error "help_file.h is the help viewer's own header: a program includes win16.h"
#endif

#include <string>
#include <vector>

namespace help {

enum class BlockKind {
    Paragraph,   // words, wrapped to the window
    Preformatted,// one line, kept as it is
    ListItem,    // words after "- ", wrapped with a hanging indent
    Link,        // a link to the topic named in target
};

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    std::string text;      // the words (Paragraph, ListItem) or the line (Preformatted)
    std::string target;    // Link: the topic id
    bool gapBefore = false;// a blank line came before it
};

struct Topic {
    std::string id;
    std::string title;
    std::vector<std::string> keywords;
    std::vector<Block> blocks;
};

// One entry of the index: a keyword and the topics that list it.
struct IndexEntry {
    std::string keyword;       // as first written
    std::vector<int> topics;   // indexes into HelpFile::topics, in file order
};

struct HelpFile {
    std::string title;              // from @file; empty when the file has none
    std::vector<Topic> topics;      // never empty after ParseHelpFile
    std::vector<IndexEntry> index;  // sorted without regard to case
    std::vector<std::string> problems;  // "line N: what was passed over"
};

// Limits that keep a damaged file from costing more than a real one.
inline constexpr size_t kMaxLineLength = 2000;      // longer lines are cut here
inline constexpr size_t kMaxFileBytes = 4u << 20;   // the rest of a longer file is not read

// Reads a help file from text.  Always yields at least one topic.
HelpFile ParseHelpFile(const std::string& text);
// Reads the file at path; false (and *file untouched) when it cannot be read.
bool LoadHelpFile(const std::string& path, HelpFile* file);

// The topic with this id (compared without regard to case), or -1.
int FindTopic(const HelpFile& file, const std::string& id);
// The first index entry that does not sort before prefix (without regard
// to case): the entry a person means while typing; index.size() if none.
int IndexEntryFor(const HelpFile& file, const std::string& prefix);
// Compares without regard to case (ASCII letters); <0, 0, >0.
int CompareNoCase(const std::string& a, const std::string& b);

}  // namespace help
