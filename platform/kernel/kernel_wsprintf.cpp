// kernel_wsprintf.cpp - wsprintf: printf-style formatting into at most
// 1024 bytes (1023 characters and the NUL), as Windows caps it.
//
// Conversions: %i %d %u %x %X %s %c %%, with the flags '-' (left-justify),
// '0' (pad with zeros) and '#' (0x before hexadecimal), a width, and a
// precision (at least that many digits for numbers, at most that many
// characters for %s).  'l' (and 'h') before a conversion are accepted and
// change nothing: every integer argument is 32 bits wide here (int, LONG,
// DWORD, UINT).  An unknown conversion is copied as it stands.
#include <cstdarg>
#include <cstring>
#include <string>

#include "kernel.h"

namespace {

constexpr size_t kMaxOutput = 1023;

struct Directive {
    bool left = false, zero = false, alternate = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

// Reads flags, width, precision and size after a '%'; returns the position
// of the conversion character.
const char* ParseDirective(const char* p, Directive* directive) {
    for (;; ++p) {
        if (*p == '-') directive->left = true;
        else if (*p == '0') directive->zero = true;
        else if (*p == '#') directive->alternate = true;
        else break;
    }
    // Widths and precisions beyond the output's size cannot matter.
    for (; *p >= '0' && *p <= '9'; ++p) directive->width = directive->width < 10000 ? directive->width * 10 + (*p - '0') : 10000;
    if (*p == '.') {
        directive->precision = 0;
        for (++p; *p >= '0' && *p <= '9'; ++p)
            directive->precision = directive->precision < 10000 ? directive->precision * 10 + (*p - '0') : 10000;
    }
    while (*p == 'l' || *p == 'h') ++p;
    directive->conversion = *p;
    return p;
}

std::string Digits(unsigned value, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return out;
}

// Sign or prefix, zeros up to the precision, then the width's padding.
std::string FormatInteger(const Directive& directive, int arg) {
    // A C string, not a std::string: gcc 12's -O2 warns falsely of an
    // overlapping copy when a short literal is assigned to a std::string.
    const char* prefix = "";
    unsigned magnitude = static_cast<unsigned>(arg);
    switch (directive.conversion) {
        case 'd': case 'i':
            if (arg < 0) { prefix = "-"; magnitude = 0u - magnitude; }
            break;
        case 'x': case 'X':
            if (directive.alternate && magnitude != 0) prefix = directive.conversion == 'x' ? "0x" : "0X";
            break;
        default: break;
    }
    bool hex = directive.conversion == 'x' || directive.conversion == 'X';
    std::string digits = Digits(magnitude, hex ? 16 : 10, directive.conversion == 'X');
    if (directive.precision >= 0 && static_cast<int>(digits.size()) < directive.precision)
        digits.insert(0, static_cast<size_t>(directive.precision) - digits.size(), '0');
    int length = static_cast<int>(std::strlen(prefix) + digits.size());
    if (directive.zero && !directive.left && directive.precision < 0 && length < directive.width)
        digits.insert(0, static_cast<size_t>(directive.width - length), '0');
    return std::string(prefix).append(digits);
}

void Pad(const Directive& directive, const std::string& body, std::string* out) {
    size_t fill = static_cast<size_t>(directive.width) > body.size() ? directive.width - body.size() : 0;
    if (!directive.left) out->append(fill, ' ');
    out->append(body);
    if (directive.left) out->append(fill, ' ');
}

void Convert(const Directive& directive, va_list* args, std::string* out) {
    switch (directive.conversion) {
        case 'd': case 'i': case 'u': case 'x': case 'X':
            Pad(directive, FormatInteger(directive, va_arg(*args, int)), out);
            break;
        case 'c':
            Pad(directive, std::string(1, static_cast<char>(va_arg(*args, int))), out);
            break;
        case 's': {
            const char* s = va_arg(*args, const char*);
            if (s == nullptr) s = "(null)";
            size_t n = directive.precision >= 0 ? strnlen(s, static_cast<size_t>(directive.precision)) : std::strlen(s);
            Pad(directive, std::string(s, n), out);
            break;
        }
        default: break;
    }
}

}  // namespace

int wsprintf(LPSTR lpszOut, LPCSTR lpszFormat, ...) {
    if (lpszOut == nullptr) return 0;
    std::string out;
    va_list args;
    va_start(args, lpszFormat);
    for (const char* p = lpszFormat != nullptr ? lpszFormat : ""; *p != '\0' && out.size() < kMaxOutput; ++p) {
        if (*p != '%') {
            out.push_back(*p);
            continue;
        }
        const char* start = p;
        Directive directive;
        p = ParseDirective(p + 1, &directive);
        if (directive.conversion == '%') {
            out.push_back('%');
        } else if (std::strchr("diuxXcs", directive.conversion) != nullptr && directive.conversion != '\0') {
            Convert(directive, &args, &out);
        } else {
            // Not a conversion: copy it, and stop if the format ended inside it.
            out.append(start, p);
            if (*p == '\0') break;
            out.push_back(*p);
        }
    }
    va_end(args);
    if (out.size() > kMaxOutput) out.resize(kMaxOutput);
    std::memcpy(lpszOut, out.c_str(), out.size() + 1);
    return static_cast<int>(out.size());
}
