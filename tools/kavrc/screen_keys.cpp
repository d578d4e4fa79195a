/*
 * screen_keys.cpp - the full screen's keys: the desktop keyboard's keys,
 * the type accelerators (F3 and F1 also without Ctrl, since terminals
 * often keep Ctrl+F1 for themselves), and kavrc's own keys for the rolls,
 * the standards and the options.
 */
#include "screen_keys.h"

#include <string.h>

#include "calc.h"
#include "terminal.h"

/* In the order of the key list. */
const SCREENKEY aScreenKeys[] = {
    {"0123456789abcdefABCDEF", {0, 0}, SK_BUTTON, 0, "0-9 a-f digits", "0 9 a f"},
    {"+-*/", {0, 0}, SK_BUTTON, 0, "+ - * /", "+ - * /"},
    {"\r\n", {0, 0}, SK_BUTTON, IDK_ENTER, "Enter", "Return"},
    {"\b\x7f", {0, 0}, SK_BUTTON, IDK_RUB, "Backspace=Rub", "Backspace"},
    {"rR", {0, 0}, SK_BUTTON, 0, "r=Clr", "r"},
    {"wW", {0, 0}, SK_BUTTON, 0, "w=Swap", "w"},
    {"xX", {0, 0}, SK_BUTTON, 0, "x=Lst X", "x"},
    {"mM", {0, 0}, SK_BUTTON, 0, "m=R&M", "m"},
    {"sS", {0, 0}, SK_BUTTON, 0, "s=&SM", "s"},
    {"<", {0, 0}, SK_BUTTON, IDK_ROLLUP, "<=roll up U", "<"},
    {">", {0, 0}, SK_BUTTON, IDK_ROLLDOWN, ">=roll down D", ">"},
    {"", {0, 0}, SK_STANDARD, 0, nullptr, nullptr},         /* "n=NTSC", ... from the rows */
    {"q", {0, 0}, SK_QUIT, 0, "q=quit", "q"},
    {"\x06", {0, 0}, SK_TYPE, TYPE_TVFRAMES, "^F TV", "Ctrl+F"},
    {"\x04", {0, 0}, SK_TYPE, TYPE_TVDROPFRAME, "^D Drop", "Ctrl+D"},
    {"\x0c", {0, 0}, SK_TYPE, TYPE_FILM, "^L Film", "Ctrl+L"},
    {"", {KEY_F1 + 2, (KEY_F1 + 2) | KEY_CTRL}, SK_TYPE, TYPE_35MM, "F3 35mm", "F3 Ctrl+F3"},
    {"", {KEY_F1, KEY_F1 | KEY_CTRL}, SK_TYPE, TYPE_16MM, "F1 16mm", "F1 Ctrl+F1"},
    {"\x18", {0, 0}, SK_TYPE, TYPE_HEX, "^X Hex", "Ctrl+X"},
    {"\x0f", {0, 0}, SK_TYPE, TYPE_OCTAL, "^O Oct", "Ctrl+O"},
    {"\x05", {0, 0}, SK_TYPE, TYPE_DECIMAL, "^E Dec", "Ctrl+E"},
    {"t", {0, 0}, SK_TIMECHECK, 0, "t=time checking on/off", "t"},
    {"z", {0, 0}, SK_DIVCHECK, 0, "z=divide-by-zero reporting on/off", "z"},
    /* Ctrl+Z stops kavrc, as in every terminal program: u takes a step
     * back (as in vi), Ctrl+R or the desktop's Ctrl+Y does it again. */
    {"u", {0, 0}, SK_UNDO, 0, "u undo", "u"},
    {"\x12\x19", {0, 0}, SK_REDO, 0, "^R redo", "Ctrl+R Ctrl+Y"},
    {"\x14", {0, 0}, SK_TAPE, 0, "^T tape", "Ctrl+T"},
};
const int nScreenKeys = (int)(sizeof aScreenKeys / sizeof aScreenKeys[0]);

static bool IsKeyOf(const SCREENKEY &key, int iKey)
{
    if (iKey == key.aiKeys[0] || iKey == key.aiKeys[1])
        return iKey != 0;
    return iKey > 0 && iKey < 256 && memchr(key.szChars, iKey, strlen(key.szChars)) != nullptr;
}

const SCREENKEY *ScreenKeyOf(int iKey, int *piArg)
{
    for (const SCREENKEY &key : aScreenKeys) {
        if (key.iAction == SK_STANDARD) {
            for (const STANDARDDEF &standard : aStandard)
                if (iKey == standard.cKey) {
                    *piArg = standard.iStd;
                    return &key;
                }
        } else if (IsKeyOf(key, iKey)) {
            *piArg = key.iAction == SK_BUTTON && key.iArg == 0 ? KeyIdForChar(iKey) : key.iArg;
            return &key;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenKeyHelp()
{
    std::vector<std::string> items;
    for (const SCREENKEY &key : aScreenKeys) {
        if (key.iAction != SK_STANDARD) {
            items.push_back(key.szHelp);
            continue;
        }
        for (const STANDARDDEF &standard : aStandard)
            items.push_back(std::string(1, standard.cKey) + "=" + standard.szName);
    }
    return items;
}
