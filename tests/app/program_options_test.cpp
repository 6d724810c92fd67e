// The program's own command line: a lone --version or --help is answered, and
// every other command line is left to the program, which ignores it.

#include "app/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the arguments without the program name and puts that in front: {"--version"} is passed on
// as a count of 2, {} as 1. No null entry follows the last one, so the count alone marks the end.
std::optional<std::string_view> answer(std::vector<const char*> args) {
    args.insert(args.begin(), "lanzhou-math");
    return lanzhou::app::optionAnswer(static_cast<int>(args.size()), args.data());
}

TEST(ProgramOptions, VersionNamesTheProgramAndItsVersion) {
    const auto text = answer({"--version"});
    ASSERT_TRUE(text.has_value());
    // rfind from position 0 can match only at the start, so this is a prefix test; text after the
    // first line is free.
    EXPECT_EQ(text->rfind(std::string("lanzhou-math (岚舟数学工具集) ") + LANZHOU_VERSION + "\n", 0), 0u) << *text;
}

TEST(ProgramOptions, HelpShowsTheUsage) {
    const auto text = answer({"--help"});
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->rfind("usage: lanzhou-math\n", 0), 0u) << *text;
    EXPECT_NE(*text, *answer({"--version"}));
}

TEST(ProgramOptions, AnyOtherCommandLineIsIgnored) {
    // Near misses: other case, a trailing "=", no dashes, or a valid option with company.
    const std::vector<std::vector<const char*>> ignored = {
        {},
        {"-h"},
        {"-v"},
        {"--Version"},
        {"--version="},
        {"version"},
        {"--version", "extra"},
        {"extra", "--help"},
        {"--help", "--version"},
        {"-platform", "offscreen"},
        {""},
    };
    for (const auto& args : ignored) {
        // Brackets tell {""}, shown as [], from {}, shown as nothing.
        std::string shown;
        for (const char* arg : args) shown += std::string("[") + arg + "]";
        EXPECT_FALSE(answer(args).has_value()) << shown;
    }
}

TEST(ProgramOptions, AMissingArgumentVectorEntryIsIgnored) {
    // The count promises two entries but the second is null, so it must be checked before it is
    // read as text.
    const char* args[] = {"lanzhou-math", nullptr};
    EXPECT_FALSE(lanzhou::app::optionAnswer(2, args).has_value());
    EXPECT_FALSE(lanzhou::app::optionAnswer(0, args).has_value());
}

}  // namespace
