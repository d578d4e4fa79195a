// help_builtin.cpp - the help viewer's own topic, "How to Use Help",
// written in the help file format and read by the same reader.
#include "help_state.h"

namespace help {

// Supplies a complete help file as a string constant and turns it into a HelpFile on request
// through the ordinary parser. The id constant and the @topic line in the text hold the same word,
// so the two have to change together.
const char kBuiltinTopicId[] = "how-to-use-help";

namespace {

// Literals with no \n between them join into one source line, which keeps each paragraph whole;
// the key table needs its two leading blanks to be read as preformatted lines.
const char kHowToUseHelp[] =
    "@file Help\n"
    "@topic how-to-use-help How to Use Help\n"
    "@keywords help; how to use help\n"
    "Help shows the topics of a program's help file. Each topic explains "
    "one part of the program. Words in green and underlined are links: "
    "they open another topic.\n"
    "\n"
    "The buttons at the top:\n"
    "- Contents shows the first topic of the help file, which leads to all the others.\n"
    "- Search lists every keyword of the help file in alphabetical order.\n"
    "- Back returns to the topic you saw before, one step at a time.\n"
    "- Close closes the help window.\n"
    "\n"
    "To search: type the first letters of a word. The list selects the "
    "first keyword that begins with them. Press Enter or double-click the "
    "keyword to see its topic. When several topics share the keyword, the "
    "list below shows their titles: choose one with the arrow keys and press "
    "Enter, or click it and press Go To. Esc leaves the search.\n"
    "\n"
    "Keys in a topic:\n"
    "  Up, Down            scroll one line\n"
    "  Page Up, Page Down  scroll one window\n"
    "  Home, End           go to the top or the end of the topic\n"
    "  Tab, Shift+Tab      choose the next or the previous link\n"
    "  Enter               open the chosen link\n"
    "  Backspace           Back\n"
    "  Alt+C               Contents\n"
    "  Alt+S               Search\n"
    "  Alt+B               Back\n"
    "  Alt+O               Close\n"
    "\n"
    "You can also click a link with the mouse, or click the bar at the "
    "right edge above or below its box to scroll one window.\n";

}  // namespace

HelpFile BuiltinHelp()
{
    // Parses anew on each call and returns by value; the result has one topic and two index
    // entries, "help" and "how to use help".
    return ParseHelpFile(kHowToUseHelp);
}

}  // namespace help
