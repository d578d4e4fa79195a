// help_layout.cpp - word wrap, hanging indents and column alignment of a
// topic's text.
#include "help_layout.h"

#include <algorithm>

namespace help {
namespace {

constexpr int kListIndent = 18;     // where a list item's words start
constexpr int kBulletX = 5;         // where its mark sits

class Layouter {
public:
    Layouter(const HelpFile& file, const LayoutMetrics& m) : file_(file), m_(m)
    {
        space_ = std::max(1, m_.measure(" "));
    }

    PageLayout Run(const Topic& topic);

private:
    void Words(const std::string& text, int left, RunKind kind, int link);
    void Preformatted(const std::string& line);
    std::string Piece(const std::string& text, int left, RunKind kind, int link);
    void LinkBlock(const Block& block);
    void Emit(RunKind kind, int x, const std::string& text, int link);
    void NewLine() { y_ += m_.lineHeight; }
    int Gap() const { return m_.lineHeight / 2; }

    const HelpFile& file_;
    const LayoutMetrics& m_;
    PageLayout out_;
    int y_ = 0;
    int space_ = 1;
};

void Layouter::Emit(RunKind kind, int x, const std::string& text, int link)
{
    struct Run r;
    r.kind = kind;
    r.x = x;
    r.y = y_;
    r.width = kind == RunKind::Bullet ? 0 : m_.measure(text);
    r.text = text;
    r.link = link;
    out_.runs.push_back(std::move(r));
}

// Text that may be wider than the line from left on: as many characters
// as fit go on each line (at least one, so that the loop always ends).
// Returns the last part, which fits and is not yet emitted.
std::string Layouter::Piece(const std::string& text, int left, RunKind kind, int link)
{
    std::string rest = text;
    int avail = std::max(1, m_.width - left);
    while (m_.measure(rest) > avail && rest.size() > 1) {
        size_t n = 1;
        while (n < rest.size() && m_.measure(rest.substr(0, n + 1)) <= avail)
            ++n;
        Emit(kind, left, rest.substr(0, n), link);
        NewLine();
        rest.erase(0, n);
    }
    return rest;
}

// Words wrapped between left and the right edge; the words of one line
// become one run.  Ends with y_ on the last line used.
void Layouter::Words(const std::string& text, int left, RunKind kind, int link)
{
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t b = text.find_first_not_of(' ', pos);
        if (b == std::string::npos)
            break;
        size_t e = std::min(text.find(' ', b), text.size());
        std::string word = text.substr(b, e - b);
        pos = e;
        std::string trial = line.empty() ? word : line + ' ' + word;
        if (left + m_.measure(trial) <= m_.width) {
            line = trial;
            continue;
        }
        if (!line.empty()) {
            Emit(kind, left, line, link);
            NewLine();
        }
        line = Piece(word, left, kind, link);
    }
    if (!line.empty())
        Emit(kind, left, line, link);
}

// A preformatted line keeps its columns: each stretch of text after two
// or more blanks starts at its character column (or just after the text
// before it, if that is wider), so tables written with blanks line up in
// the proportional font.  What passes the right edge goes on the next line.
void Layouter::Preformatted(const std::string& line)
{
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return;
    int indent = std::min(int(first) * m_.columnWidth, m_.width / 2);
    int end = 0;
    bool lineUsed = false;
    size_t pos = first;
    while (pos < line.size()) {
        size_t stop = line.find("  ", pos);
        if (stop == std::string::npos)
            stop = line.size();
        std::string seg = line.substr(pos, stop - pos);
        int x = std::max(int(pos) * m_.columnWidth, lineUsed ? end + space_ : 0);
        int w = m_.measure(seg);
        if (lineUsed && x + w > m_.width) {
            NewLine();
            x = indent;
        }
        Emit(RunKind::Text, x, Piece(seg, x, RunKind::Text, -1), -1);
        end = out_.runs.back().x + out_.runs.back().width;
        lineUsed = true;
        pos = line.find_first_not_of(' ', stop);
        if (pos == std::string::npos)
            break;
    }
}

void Layouter::LinkBlock(const Block& block)
{
    int topic = FindTopic(file_, block.target);
    if (topic < 0) {
        Words(block.target, 0, RunKind::MissingLink, -1);
        return;
    }
    int link = int(out_.links.size());
    out_.links.push_back(topic);
    Words(file_.topics[topic].title, 0, RunKind::Link, link);
}

PageLayout Layouter::Run(const Topic& topic)
{
    Words(topic.title, 0, RunKind::Title, -1);
    NewLine();
    out_.ruleY = y_ + Gap() / 2;
    y_ += Gap();
    for (const Block& block : topic.blocks) {
        if (block.gapBefore)
            y_ += Gap();
        switch (block.kind) {
        case BlockKind::Paragraph:
            Words(block.text, 0, RunKind::Text, -1);
            break;
        case BlockKind::ListItem:
            Emit(RunKind::Bullet, kBulletX, std::string(), -1);
            Words(block.text, kListIndent, RunKind::Text, -1);
            break;
        case BlockKind::Preformatted:
            Preformatted(block.text);
            break;
        case BlockKind::Link:
            LinkBlock(block);
            break;
        }
        NewLine();
    }
    out_.height = y_;
    return std::move(out_);
}

}  // namespace

PageLayout LayOutTopic(const HelpFile& file, const Topic& topic, const LayoutMetrics& metrics)
{
    Layouter layouter(file, metrics);
    return layouter.Run(topic);
}

int LinkAt(const PageLayout& layout, int lineHeight, int x, int y)
{
    for (const Run& r : layout.runs)
        if (r.link >= 0 && x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + lineHeight)
            return r.link;
    return -1;
}

}  // namespace help
