/*
 * icon_png.cpp - kavr_icon_png, run while building: writes the program's
 * 32 x 32 icon "KAVR" (res/icon.cpp) as a PNG file of any size for the
 * desktop's icon theme.  Nearest-neighbour scaling keeps the pixel art
 * sharp.  The PNG is written here (stored deflate blocks, so no zlib or
 * libpng is needed to build the program).
 *
 * Usage: kavr_icon_png OUTPUT.png SIZE
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "resources.h"

#define MAX_SIZE 1024
#define STORED_BLOCK 65535               /* the most one stored block holds */

static uint32_t adwCrcTable[256];

static void MakeCrcTable(void)
{
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        adwCrcTable[n] = c;
    }
}

static uint32_t Crc(const std::string &bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : bytes)
        c = adwCrcTable[(c ^ ch) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

static void PutBig32(std::string &out, uint32_t dw)
{
    for (int iShift = 24; iShift >= 0; iShift -= 8)
        out += (char)((dw >> iShift) & 0xFF);
}

/* One chunk: length, type, data, and the CRC of type and data. */
static void PutChunk(std::string &out, const char *szType, const std::string &data)
{
    std::string body = std::string(szType, 4) + data;
    PutBig32(out, (uint32_t)data.size());
    out += body;
    PutBig32(out, Crc(body));
}

/* The rows (each led by filter byte 0) as a zlib stream of stored blocks. */
static std::string ZlibStored(const std::string &raw)
{
    std::string z = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    size_t nPos = 0;
    do {
        size_t nLen = raw.size() - nPos < STORED_BLOCK ? raw.size() - nPos : STORED_BLOCK;
        bool fLast = nPos + nLen == raw.size();
        z += (char)(fLast ? 1 : 0);
        z += (char)(nLen & 0xFF);
        z += (char)(nLen >> 8);
        z += (char)(~nLen & 0xFF);
        z += (char)((~nLen >> 8) & 0xFF);
        z.append(raw, nPos, nLen);
        nPos += nLen;
    } while (nPos < raw.size());
    PutBig32(z, (b << 16) | a);
    return z;
}

/* The icon at iSize x iSize pixels as RGBA rows: each pixel takes the
 * icon's pixel under its centre. */
static std::string ScaledRows(const IMAGEDEF &icon, int iSize)
{
    std::string raw;
    for (int y = 0; y < iSize; y++) {
        raw += '\0';
        int ySrc = (2 * y + 1) * icon.cy / (2 * iSize);
        for (int x = 0; x < iSize; x++) {
            int xSrc = (2 * x + 1) * icon.cx / (2 * iSize);
            DWORD dw = icon.pPixels[ySrc * icon.cx + xSrc];
            raw += (char)((dw >> 16) & 0xFF);
            raw += (char)((dw >> 8) & 0xFF);
            raw += (char)(dw & 0xFF);
            raw += (char)((dw >> 24) & 0xFF);
        }
    }
    return raw;
}

static std::string IconPng(const IMAGEDEF &icon, int iSize)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBig32(header, (uint32_t)iSize);
    PutBig32(header, (uint32_t)iSize);
    header += "\x08\x06";                /* 8 bits, RGBA */
    header += std::string("\0\0\0", 3);  /* deflate, adaptive filter, no interlace */
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(ScaledRows(icon, iSize)));
    PutChunk(png, "IEND", "");
    return png;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fputs("usage: kavr_icon_png OUTPUT.png SIZE\n", stderr);
        return 2;
    }
    char *pEnd;
    long lSize = strtol(argv[2], &pEnd, 10);
    if (*argv[2] == '\0' || *pEnd != '\0' || lSize < 1 || lSize > MAX_SIZE) {
        fprintf(stderr, "kavr_icon_png: SIZE must be 1 to %d, not '%s'\n", MAX_SIZE, argv[2]);
        return 2;
    }
    MakeCrcTable();
    std::string png = IconPng(aIconDef[0], (int)lSize);
    FILE *file = fopen(argv[1], "wb");
    if (file == NULL) {
        fprintf(stderr, "kavr_icon_png: %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    bool fWritten = fwrite(png.data(), 1, png.size(), file) == png.size();
    if (fclose(file) != 0 || !fWritten) {
        fprintf(stderr, "kavr_icon_png: %s: %s\n", argv[1], strerror(errno));
        remove(argv[1]);
        return 1;
    }
    return 0;
}
