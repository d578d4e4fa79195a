/*
 * input.cpp - buffered input that flushes the output before it waits.
 */
#include "input.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

#include "output.h"

/* True when a read of fd would not wait: bytes are there, or the end. */
static bool ReadyNow(int fd)
{
    struct pollfd pfd = {fd, POLLIN, 0};
    return poll(&pfd, 1, 0) > 0;
}

static void WaitReadable(int fd)
{
    struct pollfd pfd = {fd, POLLIN, 0};
    poll(&pfd, 1, -1);
}

bool Input::Refill()
{
    if (fd_ < 0 || iErrno_ != 0)
        return false;
    if (pFlush_ && !ReadyNow(fd_))
        pFlush_->Flush();
    for (;;) {
        ssize_t n = read(fd_, acBuf_, sizeof acBuf_);
        if (n > 0) {
            p_ = acBuf_;
            pEnd_ = acBuf_ + n;
            return true;
        }
        if (n == 0) {
            fd_ = -1;                    /* the end: never read again */
            return false;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {   /* a non-blocking descriptor */
            WaitReadable(fd_);
            continue;
        }
        iErrno_ = errno;
        return false;
    }
}

bool Input::NextLine(std::string_view &sLine, size_t nMax, bool &bLong)
{
    bLong = false;
    if (p_ == pEnd_ && !Refill())
        return false;
    const char *pNewline = (const char *)memchr(p_, '\n', (size_t)(pEnd_ - p_));
    if (pNewline && (size_t)(pNewline - p_) <= nMax) {   /* the usual case: the line lies in the block */
        sLine = std::string_view(p_, (size_t)(pNewline - p_));
        p_ = pNewline + 1;
        return true;
    }
    sLong_.clear();
    for (;;) {
        const char *pStop = pNewline ? pNewline : pEnd_;
        size_t nHere = (size_t)(pStop - p_);
        size_t nTake = nHere < nMax - sLong_.size() ? nHere : nMax - sLong_.size();
        sLong_.append(p_, nTake);
        bLong = bLong || nTake < nHere;
        p_ = pNewline ? pNewline + 1 : pEnd_;
        if (pNewline || !Refill())
            break;
        pNewline = (const char *)memchr(p_, '\n', (size_t)(pEnd_ - p_));
    }
    sLine = sLong_;
    return true;
}
