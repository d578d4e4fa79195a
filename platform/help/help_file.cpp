// help_file.cpp - reads a help file into topics, keywords and links.
#include "help_file.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace help {
namespace {

// Turns the bytes of a help file into a HelpFile in one forward pass: SplitLines cuts the text,
// CleanLine normalises each line, and Reader sends it to a directive handler or to Text, which
// appends blocks to the topic opened last. Finish has to run after the last line, since it settles
// text that came before the first topic, and BuildIndex has to follow it because it stores topic
// positions. The lookups at the end share one case folding with the index, and the binary search
// relies on the order BuildIndex leaves.
constexpr int kTabWidth = 8;

// Strips blanks only, which is enough here because CleanLine has already turned tabs and other
// control characters into blanks.
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

char LowerAscii(char c)
{
    // Independent of the locale; bytes above 0x7F pass through unchanged.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = LowerAscii(c);
    return s;
}

// One raw line made safe to show: no NUL or other control bytes (a damaged
// file must not cut a text short or draw boxes), tabs expanded, no CR of a
// CR LF file, and no longer than kMaxLineLength.
std::string CleanLine(const std::string& raw, int lineNo, std::vector<std::string>* problems)
{
    std::string out;
    for (char c : raw) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would pass
        // the test below 0x20 and become blanks.
        unsigned char u = static_cast<unsigned char>(c);
        // A tab fills up to the next multiple of kTabWidth: after 3 characters it adds 5 blanks,
        // after 8 it adds 8.
        if (c == '\t')
            out.append(kTabWidth - out.size() % kTabWidth, ' ');
        else if (u < 0x20 || u == 0x7F)
            out += ' ';
        else
            out += c;
        if (out.size() >= kMaxLineLength)
            break;
    }
    if (out.size() >= kMaxLineLength) {
        out.resize(kMaxLineLength);
        problems->push_back("line " + std::to_string(lineNo) + ": cut to " +
                            std::to_string(kMaxLineLength) + " characters");
    }
    // Dropping trailing blanks turns a line of nothing but blanks into an empty one, which Text
    // takes as a paragraph break.
    size_t e = out.find_last_not_of(' ');
    out.resize(e == std::string::npos ? 0 : e + 1);
    return out;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    size_t end = std::min(text.size(), kMaxFileBytes);
    while (start < end) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos || nl > end)
            nl = end;
        size_t len = nl - start;
        // The length test comes first: for an empty line at the very start nl is 0, and text[nl -
        // 1] would lie outside the string.
        if (len > 0 && text[nl - 1] == '\r')
            --len;
        lines.push_back(text.substr(start, len));
        // Steps over the newline, so a final one adds no empty line: "a\n" gives one line,
        // "a\n\nb" gives three.
        start = nl + 1;
    }
    return lines;
}

// The state of one reading pass.
class Reader {
public:
    explicit Reader(HelpFile* file) : file_(file) {}

    void Line(const std::string& line, int lineNo)
    {
        lineNo_ = lineNo;
        // Only an '@' in the first column makes a directive; after a blank it is ordinary text.
        if (!line.empty() && line[0] == '@')
            Directive(line);
        else
            Text(line);
    }

    void Finish();

private:
    void Directive(const std::string& line);
    void TopicDirective(const std::string& rest);
    void KeywordsDirective(const std::string& rest);
    void LinkDirective(const std::string& rest);
    void Text(const std::string& line);
    void Add(BlockKind kind, const std::string& text, const std::string& target = std::string());
    void Problem(const std::string& what)
    {
        file_->problems.push_back("line " + std::to_string(lineNo_) + ": " + what);
    }
    // The pointer may lead into the topics vector, so it is fetched anew for each use; adding a
    // topic can move the elements.
    Topic* Current() { return file_->topics.empty() ? &preamble_ : &file_->topics.back(); }

    HelpFile* file_;
    Topic preamble_;          // text before the first @topic
    std::set<std::string> ids_;   // topic ids so far, lower case
    bool open_ = false;       // the last block takes more lines (paragraph, list item)
    bool gap_ = false;        // a blank line since the last block
    int lineNo_ = 0;
};

void Reader::Directive(const std::string& line)
{
    size_t sp = line.find(' ');
    // "@topic intro First steps" gives the name "topic" and the rest "intro First steps"; a lone
    // "@" gives an empty name and ends up as unknown.
    std::string name = Lower(line.substr(1, sp == std::string::npos ? std::string::npos : sp - 1));
    std::string rest = sp == std::string::npos ? std::string() : Trim(line.substr(sp + 1));
    if (name == "file") {
        if (!file_->title.empty())
            Problem("a second @file is passed over");
        else if (rest.empty())
            Problem("@file without a title");
        else
            file_->title = rest;
    } else if (name == "topic") {
        TopicDirective(rest);
    } else if (name == "keywords") {
        KeywordsDirective(rest);
    } else if (name == "link") {
        LinkDirective(rest);
    } else {
        // Like @file and @keywords, this leaves open_ alone, so a paragraph goes on across such a
        // line.
        Problem("unknown directive @" + name + " is passed over");
    }
}

void Reader::TopicDirective(const std::string& rest)
{
    Topic topic;
    size_t sp = rest.find(' ');
    // Without a blank sp is npos and substr takes everything, so "@topic intro" has the id "intro"
    // and, further down, the same title.
    topic.id = rest.substr(0, sp);
    topic.title = sp == std::string::npos ? std::string() : Trim(rest.substr(sp + 1));
    if (topic.id.empty()) {
        // Still a topic: it can be reached from the index and from Contents.
        topic.id = "topic-" + std::to_string(file_->topics.size() + 1);
        Problem("@topic without an id is named " + topic.id);
    } else if (!ids_.insert(Lower(topic.id)).second) {
        // The second topic is still added and can be reached through its keywords; FindTopic
        // searches from the front and so finds the first.
        Problem("a second topic " + topic.id + ": links go to the first");
    }
    if (topic.title.empty())
        topic.title = topic.id;
    file_->topics.push_back(std::move(topic));
    // The new topic has no blocks yet. If open_ stayed true, the next text line would call back()
    // on an empty vector.
    open_ = false;
    gap_ = false;
}

void Reader::KeywordsDirective(const std::string& rest)
{
    if (file_->topics.empty()) {
        Problem("@keywords before the first @topic is passed over");
        return;
    }
    Topic& topic = file_->topics.back();
    size_t start = 0;
    // start may equal the size after a trailing semicolon, where substr still yields an empty word
    // that is dropped; "A; ; B;" gives just A and B.
    while (start <= rest.size()) {
        size_t semi = rest.find(';', start);
        if (semi == std::string::npos)
            semi = rest.size();
        std::string word = Trim(rest.substr(start, semi - start));
        if (!word.empty())
            topic.keywords.push_back(word);
        start = semi + 1;
    }
}

void Reader::LinkDirective(const std::string& rest)
{
    std::string target = rest.substr(0, rest.find(' '));
    if (target.empty()) {
        Problem("@link without a topic id");
        return;
    }
    Add(BlockKind::Link, std::string(), target);
    open_ = false;
}

void Reader::Text(const std::string& line)
{
    if (Trim(line).empty()) {
        open_ = false;
        // Blank lines ahead of a topic's first block leave no gap, and several in a row count as
        // one.
        gap_ = !Current()->blocks.empty();
        return;
    }
    // Two leading blanks are tested first, so an indented "  - x" is kept as a preformatted line
    // and not made a list item.
    if (line.compare(0, 2, "  ") == 0) {
        Add(BlockKind::Preformatted, line);
        open_ = false;
    } else if (line.compare(0, 2, "- ") == 0) {
        Add(BlockKind::ListItem, Trim(line.substr(2)));
        open_ = true;
    } else if (open_) {
        // open_ guarantees that the last block is a paragraph or list item; source lines are
        // joined by one blank, to be wrapped anew for the window.
        Current()->blocks.back().text += ' ' + Trim(line);
    } else {
        Add(BlockKind::Paragraph, Trim(line));
        open_ = true;
    }
}

void Reader::Add(BlockKind kind, const std::string& text, const std::string& target)
{
    Block block;
    block.kind = kind;
    block.text = text;
    block.target = target;
    block.gapBefore = gap_;
    Current()->blocks.push_back(std::move(block));
    // The gap belongs to one block only; Text sets it again at the next blank line.
    gap_ = false;
}

// Text before the first @topic is not lost: it opens the contents topic,
// or is the only topic of a file that has none.
void Reader::Finish()
{
    if (file_->topics.empty()) {
        preamble_.id = "contents";
        preamble_.title = file_->title.empty() ? "Contents" : file_->title;
        if (preamble_.blocks.empty())
            file_->problems.push_back("the file has no topics");
        // Moves the preamble away, so the Reader must not be given further lines after this.
        file_->topics.push_back(std::move(preamble_));
        return;
    }
    if (preamble_.blocks.empty())
        return;
    std::vector<Block>& first = file_->topics.front().blocks;
    // The topic's own first block gets a gap, so that it stays apart from the preamble put in
    // front of it.
    if (!first.empty())
        first.front().gapBefore = true;
    first.insert(first.begin(), preamble_.blocks.begin(), preamble_.blocks.end());
}

void BuildIndex(HelpFile* file)
{
    // Maps a lower-case keyword to its position in index. The positions hold only while entries
    // are appended, so sorting waits until the loops are done.
    std::map<std::string, size_t> byLower;
    for (size_t t = 0; t < file->topics.size(); ++t) {
        for (const std::string& word : file->topics[t].keywords) {
            // emplace leaves an existing entry alone: "Print" in topic 0 and "print" in topic 2
            // share one entry, spelled "Print", with topics 0 and 2.
            auto [it, added] = byLower.emplace(Lower(word), file->index.size());
            if (added)
                file->index.push_back(IndexEntry{word, {}});
            std::vector<int>& topics = file->index[it->second].topics;
            // Keeps a topic that repeats a keyword from being listed twice under it.
            if (std::find(topics.begin(), topics.end(), int(t)) == topics.end())
                topics.push_back(int(t));
        }
    }
    std::stable_sort(file->index.begin(), file->index.end(),
                     [](const IndexEntry& a, const IndexEntry& b) {
                         return CompareNoCase(a.keyword, b.keyword) < 0;
                     });
}

}  // namespace

int CompareNoCase(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes above 0x7F sort after the ASCII letters whether char is
        // signed or not.
        unsigned char ca = static_cast<unsigned char>(LowerAscii(a[i]));
        unsigned char cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one text begins with the other, the shorter sorts first: "print" before "printer".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

HelpFile ParseHelpFile(const std::string& text)
{
    HelpFile file;
    if (text.size() > kMaxFileBytes)
        file.problems.push_back("only the first " + std::to_string(kMaxFileBytes) + " bytes are read");
    Reader reader(&file);
    std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        int lineNo = int(i) + 1;
        reader.Line(CleanLine(lines[i], lineNo, &file.problems), lineNo);
    }
    reader.Finish();
    BuildIndex(&file);
    return file;
}

bool LoadHelpFile(const std::string& path, HelpFile* file)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string text;
    char buffer[65536];
    size_t got;
    // One byte past the limit tells ParseHelpFile that the file was longer.
    while (text.size() <= kMaxFileBytes && (got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, got);
    // The error flag has to be read before fclose; a read that broke off halfway counts as a
    // failure, not as a short file.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return false;
    *file = ParseHelpFile(text);
    return true;
}

int FindTopic(const HelpFile& file, const std::string& id)
{
    for (size_t i = 0; i < file.topics.size(); ++i)
        if (CompareNoCase(file.topics[i].id, id) == 0)
            return int(i);
    return -1;
}

int IndexEntryFor(const HelpFile& file, const std::string& prefix)
{
    // With "copy", "print" and "printer" in the index, "pr" gives 1, "q" gives 3, the size, and an
    // empty prefix gives 0.
    auto it = std::lower_bound(file.index.begin(), file.index.end(), prefix,
                               [](const IndexEntry& e, const std::string& p) {
                                   return CompareNoCase(e.keyword, p) < 0;
                               });
    return int(it - file.index.begin());
}

}  // namespace help
