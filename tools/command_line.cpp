/*
 * Turns the process's arguments into UTF-8 strings, dropping the program name at index 0. Windows
 * parses its own wide command line and ignores the parameters; elsewhere charset decodes argv.
 */
#include "tools/command_line.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>
#endif

namespace lanzhou::tools {

#ifdef _WIN32

namespace {

std::string toUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The length -1 makes size count the terminating zero: "12" gives 3, an empty argument 1, a
    // failed conversion 0.
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();  // the terminating zero
    return result;
}

}  // namespace

std::vector<std::string> commandLineArguments(int, char**, const LocaleCharset&) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (wide == nullptr) {
        return args;
    }
    for (int i = 1; i < count; ++i) {
        args.push_back(toUtf8(wide[i]));
    }
    // One call frees the pointer array and its strings together; args holds converted copies.
    LocalFree(wide);
    return args;
}

#else

std::vector<std::string> commandLineArguments(int argc, char** argv, const LocaleCharset& charset) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(charset.toUtf8(argv[i]));
    }
    return args;
}

#endif

}  // namespace lanzhou::tools
