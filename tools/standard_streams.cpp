#include "tools/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <signal.h>
#endif

#include "process/standard_streams.h"

namespace lanzhou::tools {

StandardStreams prepareStandardStreams() {
    const process::ClosedStreams closed = process::openClosedStandardStreams();
    StandardStreams streams;
    streams.outputClosed = closed.output;
    streams.errorClosed = closed.error;
#ifdef _WIN32
    if (!closed.output) {
        _setmode(_fileno(stdout), _O_BINARY);
    }
    if (!closed.error) {
        _setmode(_fileno(stderr), _O_BINARY);
    }
#else
    // A reader that closes its end early (`| head -c0`) would otherwise end
    // the process by SIGPIPE before the failed write could be reported: the
    // write fails with EPIPE instead, a lost write like a full device.
    signal(SIGPIPE, SIG_IGN);
#endif
    return streams;
}

int writeStandardStream(const StandardStreams& streams, StandardStream stream, std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const bool output = stream == StandardStream::Output;
    if (output ? streams.outputClosed : streams.errorClosed) {
        return EBADF;
    }
    std::FILE* file = output ? stdout : stderr;
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A full disk or a closed pipe often shows only when the buffer goes out.
    if (!written || std::fflush(file) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

int deliverOutput(const StandardStreams& streams, std::string_view out, std::string_view err, int status) {
    if (const int error = writeStandardStream(streams, StandardStream::Output, out)) {
        const std::string message =
            std::string("lanzhou-math-cli: cannot write to standard output: ") + std::strerror(error) + "\n";
        writeStandardStream(streams, StandardStream::Error, message);
        return lostOutputStatus;
    }
    if (writeStandardStream(streams, StandardStream::Error, err) != 0) {
        return lostOutputStatus;  // stderr is gone: the exit status alone tells
    }
    return status;
}

}  // namespace lanzhou::tools
