/*
 * input.h - buffered input for the command-line programs, from a file
 * descriptor or from a text in memory.
 *
 * Before it would wait for more bytes, the input flushes the program's
 * output: a pipeline runs at the speed of whole blocks, while a peer that
 * sends one request and waits for its answer gets the answer at once.
 */
#ifndef KAVR_CLI_INPUT_H
#define KAVR_CLI_INPUT_H

#include <stddef.h>

#include <string>
#include <string_view>

class Output;

class Input {
public:
    /* Reads fd; pFlush (may be null) is flushed before every wait. */
    Input(int fd, Output *pFlush) : fd_(fd), pFlush_(pFlush) {}
    /* Reads the text (which must outlive the input), then ends. */
    explicit Input(std::string_view sText)
        : p_(sText.data()), pEnd_(sText.data() + sText.size()) {}
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    /* The next byte (0..255) without taking it, or -1 at the end. */
    int Peek()
    {
        if (p_ == pEnd_ && !Refill())
            return -1;
        return (unsigned char)*p_;
    }
    /* The next byte taken, or -1 at the end. */
    int Get()
    {
        int ch = Peek();
        if (ch >= 0)
            p_++;
        return ch;
    }

    /* The next line without its newline, valid until the next call.  The
     * last line counts even without a newline.  A line longer than nMax
     * bytes is never held whole: sLine is its first nMax bytes, bLong is
     * set, and the rest of it is read past.  False at the end of the
     * input. */
    bool NextLine(std::string_view &sLine, size_t nMax, bool &bLong);

    /* The errno of a failed read (which ends the input), else 0. */
    int Error() const { return iErrno_; }

private:
    bool Refill();

    int fd_ = -1;
    Output *pFlush_ = nullptr;
    int iErrno_ = 0;
    const char *p_ = nullptr;
    const char *pEnd_ = nullptr;
    std::string sLong_;                  /* a line that crosses the end of the block, or is long */
    char acBuf_[1 << 16];
};

#endif
