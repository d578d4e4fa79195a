/*
 * tapefile.cpp - keeping the tape across runs when [Tape] bKeep is 1: read
 * at start from szTapePath (filepaths.cpp), written at exit by way of the
 * layer's safe whole-file write.  The file is plain text, one tape line a
 * line, the oldest first, so that it can be read, printed or edited.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell.h"

int16_t bKeepTape;

/* The most a file can hold that the tape wrote: a full tape of the
 * longest lines.  Of a larger file only its end is read, from the first
 * line that starts there, so that a huge or endless file costs no more
 * than a full tape and keeps its newest lines. */
#define TAPE_FILE_MAX ((off_t)TAPE_LINES * TAPE_LINE_LEN)

/* Up to nSize bytes from fd into pData; the number read. */
static size_t ReadUpTo(int fd, char *pData, size_t nSize)
{
    size_t nRead = 0;
    while (nRead < nSize) {
        ssize_t n = read(fd, pData + nRead, nSize - nRead);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        nRead += (size_t)n;
    }
    return nRead;
}

void LoadTape(void)
{
    if (szTapePath[0] == '\0')
        return;
    /* Only a plain file is read: a pipe or a device put there would wait
     * or never end (O_NONBLOCK keeps the open itself from waiting). */
    int fd = open(szTapePath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;                          /* none kept yet */
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    off_t lStart = st.st_size > TAPE_FILE_MAX ? st.st_size - TAPE_FILE_MAX : 0;
    char *pData = (char *)malloc(TAPE_FILE_MAX);
    size_t nData = 0;
    if (pData && lseek(fd, lStart, SEEK_SET) == lStart)
        nData = ReadUpTo(fd, pData, TAPE_FILE_MAX);
    close(fd);
    size_t i = 0;
    if (lStart > 0) {                    /* read from the middle of a line: from the next one */
        const char *pNewline = (const char *)memchr(pData, '\n', nData);
        i = pNewline ? (size_t)(pNewline - pData) + 1 : nData;
    }
    if (i < nData)
        AddTapeText(pData + i, nData - i);
    free(pData);
    ClearUndo();                         /* nothing to take back yet */
}

void SaveTape(void)
{
    if (!bKeepTape || szTapePath[0] == '\0')
        return;
    size_t nSize = TapeText(0, 0);
    char *pText = (char *)malloc(nSize);
    if (!pText)
        return;
    TapeText(pText, nSize);
    char szWhy[PATH_LEN + 64];
    szWhy[0] = '\0';
    if (!MakeFolderFor(szTapePath, szWhy, sizeof szWhy) ||
        !WritePrivateFile(szTapePath, pText, (DWORD)(nSize - 1)))
        ReportSaveFailure(SZ_TAPE_SAVE_FAILED, szTapePath, szWhy);
    free(pText);
}
