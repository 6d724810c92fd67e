#include "tests/tools/cli_under_test.h"

#include <iterator>

#include "cli_launch.h"  // generated: cliLaunch, the emulator's words and the program

namespace lanzhou::testsupport {

Captured runCli(const std::vector<std::string>& args, const ChildSetup& setup) {
    std::vector<std::string> words(std::next(std::begin(cliLaunch)), std::end(cliLaunch));
    words.insert(words.end(), args.begin(), args.end());
    return runChild(cliLaunch[0], words, setup);
}

}  // namespace lanzhou::testsupport
