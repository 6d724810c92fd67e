#pragma once
// The CLI's side of its standard streams: descriptors made safe at start, and
// the one write of the result or prompt whose failure a script must see.

#include <string_view>

namespace lanzhou::tools {

enum class StandardStream { Output, Error };

// What start-up found; a stream that was closed counts as lost, so that
// "lanzhou-math-cli ... >&-" cannot report success.
struct StandardStreams {
    bool outputClosed = false;
    bool errorClosed = false;
};

// Makes the descriptors safe (process::openClosedStandardStreams) before the
// C library or iconv opens any file, and ignores SIGPIPE, so that a stream
// whose reader has gone fails its write like any other. On Windows it puts
// stdout and stderr into binary mode, so "\n" stays one byte. The entry
// calls it first.
StandardStreams prepareStandardStreams();

// Writes bytes to the stream and flushes it. Returns 0, or the errno of the
// failed write or flush (EBADF for a stream that was closed at start, unless
// there is nothing to write).
int writeStandardStream(const StandardStreams& streams, StandardStream stream, std::string_view bytes);

// The exit status of a run whose result, prompt or usage could not be written.
inline constexpr int lostOutputStatus = 3;

// Writes what a run produced for stdout, then for stderr, and returns the
// exit status: status when both went out, lostOutputStatus when either was
// lost. A lost stdout is also reported in one line on stderr.
int deliverOutput(const StandardStreams& streams, std::string_view out, std::string_view err, int status);

}  // namespace lanzhou::tools
