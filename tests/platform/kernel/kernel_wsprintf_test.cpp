// wsprintf: the conversions, flags, widths and precisions the program uses,
// and the 1024-byte cap.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "win16.h"

namespace {

// Runs one call and checks that the count it returns is the length of the text, NUL excluded. The
// buffer is twice the 1024-byte cap.
std::string Format(int (*call)(char*)) {
    char buffer[2048];
    int n = call(buffer);
    EXPECT_EQ(n, static_cast<int>(std::string(buffer).size()));
    return buffer;
}

TEST(Wsprintf, ConversionsFlagsWidthsAndPrecisions) {
    // Lambdas without captures convert to plain function pointers, so each row can pass its own
    // number and types of variadic arguments.
    struct Row { const char* expected; int (*call)(char*); };
    // Precision pads with zeros before width pads with blanks: "%5.3i" makes 7 into 007, then adds
    // two blanks. An unknown conversion and a lone percent sign come out as written, and a null
    // format gives empty text.
    const Row rows[] = {
        {"180 26", [](char* b) { return wsprintf(b, "%i %i", 180, 26); }},
        {"-4 300", [](char* b) { return wsprintf(b, "%i %i", -4, 300); }},
        {"1.39", [](char* b) { return wsprintf(b, "%i.%2.2i", 1, 39); }},
        {"1.05", [](char* b) { return wsprintf(b, "%i.%2.2i", 1, 5); }},
        {"   42|42   |00042", [](char* b) { return wsprintf(b, "%5d|%-5d|%05d", 42, 42, 42); }},
        {"-0042", [](char* b) { return wsprintf(b, "%05i", -42); }},
        {"  007", [](char* b) { return wsprintf(b, "%5.3i", 7); }},
        {"4294967295 ff FF 0x1f", [](char* b) { return wsprintf(b, "%u %x %X %#x", -1, 255, 255, 31); }},
        {"-2147483648", [](char* b) { return wsprintf(b, "%li", INT_MIN); }},
        {"7 8 9", [](char* b) { return wsprintf(b, "%ld %lu %lx", 7, 8, 9); }},
        {"[abc] [ab] [  abc] [abc  ]", [](char* b) { return wsprintf(b, "[%s] [%.2s] [%5s] [%-5s]", "abc", "abc", "abc", "abc"); }},
        {"x=A 100%", [](char* b) { return wsprintf(b, "x=%c 100%%", 'A'); }},
        {"(null)", [](char* b) { return wsprintf(b, "%s", static_cast<const char*>(nullptr)); }},
        {"%q %", [](char* b) { return wsprintf(b, "%q %"); }},
        {"", [](char* b) { return wsprintf(b, nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(Format(row.call), row.expected);
    }
}

TEST(Wsprintf, OutputIsCappedAt1024Bytes) {
    // 3000 characters exceed the cap but still fit the 4096-byte buffer.
    std::string big(3000, 'x');
    char buffer[4096];
    // 1023 characters and the NUL make 1024 bytes.
    EXPECT_EQ(wsprintf(buffer, "%s", big.c_str()), 1023);
    EXPECT_EQ(std::string(buffer).size(), 1023u);
    // The cap has to bound padding too, since this width is larger than the buffer.
    EXPECT_EQ(wsprintf(buffer, "%9999d", 1), 1023);
    EXPECT_EQ(wsprintf(nullptr, "%d", 1), 0);
}

}  // namespace
