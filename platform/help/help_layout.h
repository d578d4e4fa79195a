// help_layout.h - a topic laid out into lines for a text area of a given
// width: where each piece of text goes, which pieces are links, and how
// tall the whole topic is.  Plain C++: the window measures text for it.
#pragma once
#ifndef KAVR_INSIDE_HELP
#error "help_layout.h is the help viewer's own header: a program includes win16.h"
#endif

#include <functional>
#include <string>
#include <vector>

#include "help_file.h"

namespace help {

enum class RunKind {
    Title,        // the topic's title, above a rule
    Text,         // paragraph, list item or preformatted text
    Link,         // a link's text (underlined, clickable)
    MissingLink,  // a link to a topic the file lacks: shown, not clickable
    Bullet,       // the mark of a list item (drawn, no text)
};

// One piece of text on one line; x and y are its top-left corner in the
// topic's own coordinates (0,0 = top-left of the text area).
struct Run {
    RunKind kind = RunKind::Text;
    int x = 0, y = 0, width = 0;
    std::string text;
    int link = -1;   // Link: index into PageLayout::links
};

struct PageLayout {
    std::vector<Run> runs;      // top to bottom, left to right
    std::vector<int> links;     // per link: the topic index it opens
    int ruleY = 0;              // where the rule under the title goes
    int height = 0;             // the whole topic, last line included
};

struct LayoutMetrics {
    int width = 0;        // of the text area, pixels
    int lineHeight = 0;   // of the font
    int columnWidth = 0;  // a character column of a preformatted line (the average width)
    std::function<int(const std::string&)> measure;   // width of a text in the font
};

// Lays out a topic; file resolves link targets to their titles.
PageLayout LayOutTopic(const HelpFile& file, const Topic& topic, const LayoutMetrics& metrics);

// The link at a point of the topic's coordinates, or -1.
int LinkAt(const PageLayout& layout, int lineHeight, int x, int y);

}  // namespace help
