#pragma once
// The character set of the user's locale, on the CLI's boundary: arguments
// arrive in it and output leaves in it, while the calculators read and write
// UTF-8. Under a UTF-8 locale, the C locale and on Windows (whose arguments
// are taken from the wide command line and whose output is UTF-8) the bytes
// pass through unchanged.

#include <string>
#include <string_view>
#include <utility>

namespace lanzhou::tools {

class LocaleCharset {
public:
    // Takes the character set from the environment (LC_ALL, LC_CTYPE, LANG);
    // only the character classification category is set from it, so number
    // formatting keeps the C locale.
    static LocaleCharset fromEnvironment();

    // A character set that passes bytes through.
    LocaleCharset() = default;

    // Text in the locale's character set as UTF-8; a byte that starts no
    // character there becomes U+FFFD, which no number contains.
    std::string toUtf8(std::string_view text) const;

    // UTF-8 text in the locale's character set; a character it cannot hold
    // becomes "?".
    std::string fromUtf8(std::string_view text) const;

    // The iconv name of the character set; empty when bytes pass through.
    const std::string& name() const { return name_; }

private:
    explicit LocaleCharset(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

}  // namespace lanzhou::tools
