#include "ErrorLine.h"

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%0*x", digits, value);
    out += prefix;
    out += hex;
}

// How a line goes to standard error without waiting: on a description of its own, opened
// without blocking, for a pipe or a terminal (the one it shares with the shell must keep its
// flags); with send's own flag for a socket (a journal's, say); as it is for a file, which never
// makes a writer wait. Where no description of its own can be had (no /proc), a pipe or a
// terminal is asked first whether it takes a line now.
struct ErrorOutput {
    int descriptor = STDERR_FILENO;
    bool socket = false;
    bool askFirst = false;

    ErrorOutput()
    {
        struct stat status {};
        if (::fstat(STDERR_FILENO, &status) != 0)
            return;
        socket = S_ISSOCK(status.st_mode);
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
            const int own = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (own >= 0)
                descriptor = own;
            else
                askFirst = true;
        }
    }

    // A line of at most PIPE_BUF bytes, which a pipe takes whole or not at all.
    void Write(const std::string& bytes) const
    {
        if (askFirst) {
            pollfd ready{descriptor, POLLOUT, 0};
            if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLOUT))
                return;
        }
        ssize_t n;
        do {
            n = socket ? ::send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL)
                       : ::write(descriptor, bytes.data(), bytes.size());
        } while (n < 0 && errno == EINTR);
        // Anything else (a full pipe, a held terminal, a reader gone) loses the line.
    }
};

void SayQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    SayOnStandardError(qFormatLogMessage(type, context, text).toStdString());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHex(out, "\\x", byte, 2);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F, the C1 controls, in UTF-8.
            AppendHex(out, "\\u", static_cast<unsigned char>(text[++i]), 4);
        } else {
            out += text[i];
        }
    }
    return out;
}

void SayOnStandardError(std::string_view line)
{
    static const ErrorOutput output;
    std::string bytes = EscapeControls(line);
    // A line that a pipe could take only in part is cut, where a character begins, and says so.
    constexpr std::string_view cut = "...";
    if (bytes.size() + 1 > PIPE_BUF) {
        std::size_t keep = PIPE_BUF - 1 - cut.size();
        while (keep > 0 && (static_cast<unsigned char>(bytes[keep]) & 0xC0) == 0x80)
            --keep;
        bytes.resize(keep);
        bytes += cut;
    }
    output.Write(bytes + '\n');
}

void KeepStandardStreamsSafe()
{
    for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            // open takes the lowest number that is free: this one.
            const int opened =
                ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened >= 0 && opened != descriptor)
                ::close(opened);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void SayQtMessagesOnStandardError()
{
    qInstallMessageHandler(SayQtMessage);
}
