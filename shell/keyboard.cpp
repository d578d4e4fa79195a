/*
 * keyboard.cpp - typed keys: each recognised character or key runs the
 * operation of its keypad button and then shows that button pressed for a
 * moment, leaving the focus on it.
 */
#include "shell.h"

int HandleChar(WPARAM ch)
{
    /* calc's key table maps characters to buttons for the keypads, this
     * keyboard and the console alike; it refuses digits the current type
     * cannot take (8 and 9 in Octal, A..F outside Hexadecimal). */
    int iId = ch <= 0xFF ? KeyIdForChar((int)ch) : 0;
    if (iId == 0)
        return 0;
    RunKey(iId);
    FlashKey(SlotOfId(iId));
    return 1;
}

/* The two keys that act through their virtual-key code. */
static const struct {
    WPARAM vk;
    int16_t iId;
} aVirtualKey[] = {
    {VK_BACK, IDK_RUB},                  /* Backspace: "Rub" */
    {VK_RETURN, IDK_ENTER},              /* Return and keypad Enter: "Enter" */
};
static_assert(sizeof aVirtualKey / sizeof aVirtualKey[0] == 2, "Backspace and Return");

int HandleKeyDown(HWND hwnd, WPARAM vk, LPARAM lKeyData)
{
    (void)hwnd;
    (void)lKeyData;
    for (const auto &key : aVirtualKey)
        if (key.vk == vk) {
            RunKey(key.iId);
            FlashKey(SlotOfId(key.iId));
            return 1;
        }
    return 0;
}

void FlashKey(int iSlot)
{
    if (iSlot < 0 || iSlot >= NUM_SLOTS)
        return;
    HWND hwndKey = ahKey[iSlot];
    SendMessage(hwndKey, BM_SETSTATE, 1, 0);
    SetFocus(hwndKey);
    DelayMs(FLASH_MS);
    SendMessage(hwndKey, BM_SETSTATE, 0, 0);
}

/* The thread sleeps out the wait instead of spinning on the clock: Sleep
 * handles no message, so nothing else happens before the button is
 * released, and the machine is not kept busy.  The deadline is compared
 * through the signed difference, which stays right when the 32-bit
 * millisecond count wraps. */
void DelayMs(LONG lMs)
{
    DWORD dwDeadline = GetTickCount() + (DWORD)lMs;
    for (;;) {
        LONG lLeft = (LONG)(dwDeadline - GetTickCount());
        if (lLeft <= 0)
            return;
        Sleep((DWORD)lLeft);
    }
}
