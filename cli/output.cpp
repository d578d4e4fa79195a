/*
 * output.cpp - the block-buffered output of the command-line programs.
 */
#include "output.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

int WriteFully(int fd, const char *p, size_t n)
{
    while (n > 0) {
        ssize_t nDone = write(fd, p, n);
        if (nDone < 0 && errno == EINTR)
            continue;
        if (nDone <= 0)
            return nDone < 0 ? errno : EIO;
        p += nDone;
        n -= (size_t)nDone;
    }
    return 0;
}

bool Output::WriteAll(const char *p, size_t n)
{
    if (iErrno_ == 0)
        iErrno_ = WriteFully(fd_, p, n);
    return iErrno_ == 0;
}

bool Output::Flush()
{
    if (nUsed_ > 0)
        WriteAll(acBuf_, nUsed_);
    nUsed_ = 0;                          /* after a failure nothing is kept either */
    return iErrno_ == 0;
}

/* A text larger than what is left of the block: the block goes out first,
 * and a text larger than a whole block goes out directly. */
void Output::WriteLong(const char *p, size_t n)
{
    Flush();
    if (n >= sizeof acBuf_) {
        WriteAll(p, n);
        return;
    }
    memcpy(acBuf_, p, n);
    nUsed_ = n;
}
