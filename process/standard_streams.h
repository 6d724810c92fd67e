#pragma once
// The process's standard streams, made safe before anything else runs. Both
// programs call it first: the windowed one and the command line's.

namespace lanzhou::process {

// Which of the standard streams the process was started without.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, and
// reports which were. A program started with one of them closed would
// otherwise hand that number to the next file it opens (the X connection, an
// iconv module), and text meant for the stream would land inside that file.
// On Windows nothing is opened: a process started without a console or a
// redirection has no descriptor behind a stream, and that is reported.
ClosedStreams openClosedStandardStreams();

}  // namespace lanzhou::process
