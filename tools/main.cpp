/*
 * Runs one command: decodes the arguments to UTF-8, lets runCli fill two in-memory texts, then
 * encodes and writes them.
 */
#include <sstream>
#include <string>
#include <vector>

#include "numeric/arithmetic.h"
#include "tools/cli.h"
#include "tools/command_line.h"
#include "tools/locale_charset.h"
#include "tools/standard_streams.h"

using namespace lanzhou;

int main(int argc, char** argv) {
    const tools::StandardStreams streams = tools::prepareStandardStreams();
    numeric::resetFloatingPointUnit();
    const tools::LocaleCharset charset = tools::LocaleCharset::fromEnvironment();
    const std::vector<std::string> args = tools::commandLineArguments(argc, argv, charset);
    // Both texts are held until the run ends, so a failed write can still change the exit status.
    std::ostringstream out, err;
    const int status = tools::runCli(args, out, err);
    return tools::deliverOutput(streams, charset.fromUtf8(out.str()), charset.fromUtf8(err.str()), status);
}
