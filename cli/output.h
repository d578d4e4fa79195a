/*
 * output.h - a block-buffered output stream on a file descriptor, for the
 * command-line programs.  Text collects in memory and goes out in large
 * writes: when the block is full, and when the program flushes it (before
 * it waits for input, before an error line, at the end).  Every write is
 * checked; the first failure is kept and ends all further writing.
 */
#ifndef KAVR_CLI_OUTPUT_H
#define KAVR_CLI_OUTPUT_H

#include <stddef.h>

#include <string_view>

/* Writes all n bytes at p to fd, again after an interrupted write; 0 when
 * they all went out, else the errno of the failed write (EIO for a write
 * that took nothing).  Only write(2) is called, so a signal handler may
 * use it. */
int WriteFully(int fd, const char *p, size_t n);

class Output {
public:
    explicit Output(int fd) : fd_(fd) {}
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void Write(const char *p, size_t n)
    {
        if (n <= sizeof acBuf_ - nUsed_) {
            for (size_t i = 0; i < n; i++)       /* short texts: no call */
                acBuf_[nUsed_ + i] = p[i];
            nUsed_ += n;
        } else {
            WriteLong(p, n);
        }
    }
    void Write(std::string_view s) { Write(s.data(), s.size()); }
    void Put(char ch)
    {
        if (nUsed_ == sizeof acBuf_)
            Flush();
        acBuf_[nUsed_++] = ch;
    }
    /* The text and a newline. */
    void Line(std::string_view s)
    {
        Write(s);
        Put('\n');
    }

    /* Writes out what is held.  False once any write has failed. */
    bool Flush();

    /* True once a write has failed: nothing more is written. */
    bool Failed() const { return iErrno_ != 0; }
    /* The errno of the failed write, 0 while none has failed. */
    int Error() const { return iErrno_; }

private:
    void WriteLong(const char *p, size_t n);
    bool WriteAll(const char *p, size_t n);

    int fd_;
    int iErrno_ = 0;
    size_t nUsed_ = 0;
    char acBuf_[1 << 16];
};

#endif
