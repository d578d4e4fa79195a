/*
 * tc_peer_ffmpeg.c - the peer of kavr-tc in bench/compare.sh: a line
 * driver in C around FFmpeg's av_timecode_make_string (libavutil).  It
 * reads the same requests, "render df ntsc N" one a line, and writes one
 * drop-frame label a line (zero-padded, HH:MM:SS;FF), through stdio's
 * buffer; any other line is answered "error: ...".  Built only where
 * libavutil-dev is installed; nothing else of the project uses it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <libavutil/timecode.h>

int main(void)
{
    AVTimecode tc;
    if (av_timecode_init(&tc, (AVRational){30000, 1001}, AV_TIMECODE_FLAG_DROPFRAME, 0, NULL) != 0) {
        fputs("tc_peer_ffmpeg: av_timecode_init refused 29.97 drop frame\n", stderr);
        return 1;
    }
    static const char szVerb[] = "render df ntsc ";
    char szLine[256];
    char szLabel[AV_TIMECODE_STR_SIZE];
    while (fgets(szLine, sizeof szLine, stdin) != NULL) {
        char *pEnd;
        long lFrame = strtol(szLine + sizeof szVerb - 1, &pEnd, 10);
        if (strncmp(szLine, szVerb, sizeof szVerb - 1) != 0 || (*pEnd != '\n' && *pEnd != '\0') || lFrame < 0 ||
            lFrame > 0x7FFFFFFF) {
            fputs("error: not a request \"render df ntsc N\"\n", stdout);
            continue;
        }
        fputs(av_timecode_make_string(&tc, szLabel, (int)lFrame), stdout);
        fputc('\n', stdout);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
