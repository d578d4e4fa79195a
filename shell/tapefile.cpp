/*
 * tapefile.cpp - keeping the tape across runs when [Tape] bKeep is 1: read
 * at start from szTapePath (filepaths.cpp), written at exit by way of the
 * layer's safe whole-file write.  The file is plain text, one tape line a
 * line, the oldest first, so that it can be read, printed or edited.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "shell.h"

int16_t bKeepTape;

/* The most a file can hold that the tape wrote: a full tape of the
 * longest lines.  Of a larger file only its end is read, from the first
 * line that starts there, so that a huge or endless file costs no more
 * than a full tape and keeps its newest lines. */
#define TAPE_FILE_MAX ((long)TAPE_LINES * TAPE_LINE_LEN)

/* One line of the file: control characters (a NUL, a stray CR) become
 * blanks, and a line too long for the tape is cut. */
static void AddFileLine(const char *pLine, size_t nLen)
{
    char szLine[TAPE_LINE_LEN];
    size_t n = nLen < TAPE_LINE_LEN - 1 ? nLen : TAPE_LINE_LEN - 1;
    for (size_t i = 0; i < n; i++)
        szLine[i] = (unsigned char)pLine[i] < 0x20 ? ' ' : pLine[i];
    while (n > 0 && szLine[n - 1] == ' ')
        n--;                             /* a CR of a CRLF line end, trailing blanks */
    szLine[n] = '\0';
    AddTapeLine(szLine);
}

void LoadTape(void)
{
    if (szTapePath[0] == '\0')
        return;
    FILE *pFile = fopen(szTapePath, "rb");
    if (!pFile)
        return;                          /* none kept yet */
    struct stat st;
    long lStart = 0;
    if (fstat(fileno(pFile), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > TAPE_FILE_MAX)
        lStart = (long)(st.st_size - TAPE_FILE_MAX);
    char *pData = (char *)malloc(TAPE_FILE_MAX + 1);
    size_t nData = 0;
    if (pData && (lStart == 0 || fseek(pFile, lStart, SEEK_SET) == 0))
        nData = fread(pData, 1, TAPE_FILE_MAX, pFile);
    fclose(pFile);
    size_t i = 0;
    if (lStart > 0) {                    /* read from the middle of a line: from the next one */
        while (i < nData && pData[i] != '\n')
            i++;
        i++;
    }
    while (i < nData) {
        size_t nEnd = i;
        while (nEnd < nData && pData[nEnd] != '\n')
            nEnd++;
        AddFileLine(pData + i, nEnd - i);
        i = nEnd + 1;
    }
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
