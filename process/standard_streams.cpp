#include "process/standard_streams.h"

#ifdef _WIN32
#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lanzhou::process {

#ifdef _WIN32

ClosedStreams openClosedStandardStreams() {
    return {_fileno(stdin) < 0, _fileno(stdout) < 0, _fileno(stderr) < 0};
}

#else

namespace {

bool isClosed(int descriptor) { return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

ClosedStreams openClosedStandardStreams() {
    bool closed[3] = {false, false, false};
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (!isClosed(descriptor)) continue;
        closed[descriptor] = true;
        // open() takes the lowest free number, which is this one while the
        // lower ones are open; should it not be, the copy goes where it belongs.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
    return {closed[0], closed[1], closed[2]};
}

#endif

}  // namespace lanzhou::process
