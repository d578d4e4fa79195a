// kernel_string.cpp - lstrcpy, lstrcat, lstrlen and lstrcmpi.  A null
// pointer is treated as an empty string (or leaves the target alone).
#include <cstring>

#include "kernel.h"

namespace {

int FoldCase(unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

}  // namespace

LPSTR lstrcpy(LPSTR lpszString1, LPCSTR lpszString2) {
    if (lpszString1 == nullptr) return nullptr;
    if (lpszString2 == nullptr) lpszString2 = "";
    std::memmove(lpszString1, lpszString2, std::strlen(lpszString2) + 1);
    return lpszString1;
}

LPSTR lstrcat(LPSTR lpszString1, LPCSTR lpszString2) {
    if (lpszString1 == nullptr) return nullptr;
    if (lpszString2 == nullptr) return lpszString1;
    std::memmove(lpszString1 + std::strlen(lpszString1), lpszString2, std::strlen(lpszString2) + 1);
    return lpszString1;
}

int lstrlen(LPCSTR lpszString) { return lpszString != nullptr ? static_cast<int>(std::strlen(lpszString)) : 0; }

// Compares without regard to the case of ASCII letters: < 0, 0 or > 0.
int lstrcmpi(LPCSTR lpszString1, LPCSTR lpszString2) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(lpszString1 != nullptr ? lpszString1 : "");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(lpszString2 != nullptr ? lpszString2 : "");
    for (;; ++a, ++b) {
        int diff = FoldCase(*a) - FoldCase(*b);
        if (diff != 0 || *a == '\0') return diff;
    }
}
