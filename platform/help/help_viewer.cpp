// help_viewer.cpp - the WinHelp commands: load the help file, open the
// help window and show what was asked for.
#include "help.h"

#include <string>

#include "help_state.h"

namespace help {
namespace {

// "TITLE Help" from the file's @file line; a file without one is named
// after its file name, which is what the person asked help for.
std::string Caption(const std::string& path, const HelpFile& file)
{
    if (!file.title.empty())
        return file.title + " Help";
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    return (name.empty() ? std::string("Help") : name + " Help");
}

void ReportUnreadable(HWND caller, const std::string& path)
{
    std::string text = "Cannot open the help file " + path + ".";
    MessageBox(caller, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

// Reads the help file unless it is the one shown already; false when it
// cannot be read (what was shown stays as it was).
bool LoadFile(const std::string& path)
{
    Viewer& v = CurrentViewer();
    if (v.fileLoaded && v.path == path && v.hwnd)
        return true;
    HelpFile file;
    if (!LoadHelpFile(path, &file))
        return false;
    v.file = std::move(file);
    v.path = path;
    v.fileLoaded = true;
    v.history.clear();
    v.page = PageRef{};
    v.layout = PageLayout{};
    return true;
}

bool Open(HWND caller)
{
    Viewer& v = CurrentViewer();
    if (!OpenHelpWindow(caller))
        return false;
    SetWindowText(v.hwnd, v.fileLoaded ? Caption(v.path, v.file).c_str() : "Help");
    return true;
}

// The single topic a key names exactly, or -1.
int TopicOfKey(const std::string& key)
{
    const HelpFile& f = CurrentViewer().file;
    int i = IndexEntryFor(f, key);
    if (key.empty() || i >= int(f.index.size()) || CompareNoCase(f.index[i].keyword, key) != 0)
        return -1;
    return f.index[i].topics.size() == 1 ? f.index[i].topics[0] : -1;
}

BOOL Contents(HWND caller)
{
    if (!Open(caller))
        return FALSE;
    ShowPage(PageRef{false, 0}, true);
    return TRUE;
}

BOOL Search(HWND caller, const std::string& key)
{
    if (!Open(caller))
        return FALSE;
    if (CurrentViewer().layout.height == 0)
        ShowPage(PageRef{false, 0}, false);   // what the search returns to
    int topic = TopicOfKey(key);
    if (topic >= 0)
        ShowPage(PageRef{false, topic}, true);
    else
        OpenSearch(key);
    return TRUE;
}

// How to Use Help needs no help file; it is read quietly if it can be,
// so that Contents and Search work from there too.
BOOL HelpOnHelp(HWND caller, const std::string& path)
{
    if (!path.empty())
        LoadFile(path);
    if (!Open(caller))
        return FALSE;
    ShowPage(PageRef{true, 0}, true);
    return TRUE;
}

}  // namespace

BOOL Viewer::Command(HWND hwndCaller, const std::string& helpFile, UINT fuCommand, const std::string& key)
{
    if (!EnsureHelpClasses())
        return FALSE;
    switch (fuCommand) {
    case HELP_QUIT:
        if (hwnd)
            DestroyWindow(hwnd);
        return TRUE;
    case HELP_HELPONHELP:
        return HelpOnHelp(hwndCaller, helpFile);
    case HELP_CONTENTS:   // also HELP_INDEX
    case HELP_CONTEXT:    // topics have names, not numbers: the contents
    case HELP_PARTIALKEY:
    case HELP_KEY:
        break;
    default:
        return FALSE;
    }
    if (!LoadFile(helpFile)) {
        ReportUnreadable(hwndCaller, helpFile);
        return FALSE;
    }
    if (fuCommand == HELP_PARTIALKEY || fuCommand == HELP_KEY)
        return Search(hwndCaller, key);
    return Contents(hwndCaller);
}

}  // namespace help

std::unique_ptr<plat::HelpViewer> CreateHelpViewer()
{
    return std::make_unique<help::Viewer>();
}

HWND HelpViewerWindow(void)
{
    const help::Viewer* v = help::FindViewer();
    return v ? v->hwnd : nullptr;
}

const char* HelpViewerCurrentTopic(void)
{
    const help::Viewer* v = help::FindViewer();
    if (!v || !v->hwnd)
        return "";
    return help::PageTopic(v->page).id.c_str();
}

BOOL HelpViewerSearchShown(void)
{
    const help::Viewer* v = help::FindViewer();
    return v && v->hwnd && v->searching;
}
