#pragma once
// The program's standard streams, made safe before anything else runs.

namespace lanzhou::app {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. A program
// started with one of them closed would otherwise hand that number to the
// next file it opens (the X connection, say), and a later warning written to
// stderr would land inside that file's stream.
void openClosedStandardStreams();

}  // namespace lanzhou::app
