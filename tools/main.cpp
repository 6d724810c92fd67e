#include <iostream>
#include <string>
#include <vector>

#include "numeric/arithmetic.h"
#include "tools/cli.h"

int main(int argc, char** argv) {
    lanzhou::numeric::resetFloatingPointUnit();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lanzhou::tools::runCli(args, std::cout, std::cerr);
}
