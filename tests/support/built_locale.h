#pragma once
// A locale that a test needs but the system may not have installed: built
// with localedef (Debian package locales) into a temporary folder, which is
// removed again. Point LOCPATH at folder() for the C library to find it.
// POSIX only.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lanzhou::testsupport {

class BuiltLocale {
public:
    // Builds the locale named name (for example "zh_CN.GBK") from the source
    // input ("zh_CN") and the character map charmap ("GBK"). Failure shows
    // later, when the locale cannot be set.
    BuiltLocale(const std::string& name, const std::string& input, const std::string& charmap) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanzhou-locale-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        const std::string command =
            "localedef -i " + input + " -f " + charmap + " '" + (folder_ / name).string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
    }

    ~BuiltLocale() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    BuiltLocale(const BuiltLocale&) = delete;
    BuiltLocale& operator=(const BuiltLocale&) = delete;

    // The folder holding the locale; empty when none could be made.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace lanzhou::testsupport
