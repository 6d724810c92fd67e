#include "tools/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace lanzhou::tools {

#ifdef _WIN32

StandardStreams prepareStandardStreams() {
    StandardStreams streams;
    // A process started without a console or a redirection has no descriptor
    // behind the stream (a negative number); its writes then fail.
    const int output = _fileno(stdout);
    const int error = _fileno(stderr);
    streams.outputClosed = output < 0;
    streams.errorClosed = error < 0;
    if (output >= 0) {
        _setmode(output, _O_BINARY);
    }
    if (error >= 0) {
        _setmode(error, _O_BINARY);
    }
    return streams;
}

#else

namespace {

bool isClosed(int descriptor) { return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

StandardStreams prepareStandardStreams() {
    StandardStreams streams;
    // A reader that closes its end early (`| head -c0`) would otherwise end
    // the process by SIGPIPE before the failed write could be reported: the
    // write fails with EPIPE instead, a lost write like a full device.
    signal(SIGPIPE, SIG_IGN);
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (!isClosed(descriptor)) {
            continue;
        }
        // The lower descriptors are open by now, so open() returns this one.
        if (open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY) != descriptor) {
            continue;  // nothing safer to do: the stream stays lost
        }
        if (descriptor == 1) {
            streams.outputClosed = true;
        } else if (descriptor == 2) {
            streams.errorClosed = true;
        }
    }
    return streams;
}

#endif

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
