#include "tools/locale_charset.h"

#ifndef _WIN32
#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#endif

namespace lanzhou::tools {

#ifdef _WIN32

LocaleCharset LocaleCharset::fromEnvironment() { return LocaleCharset(); }

std::string LocaleCharset::toUtf8(std::string_view text) const { return std::string(text); }

std::string LocaleCharset::fromUtf8(std::string_view text) const { return std::string(text); }

#else

namespace {

// "UTF-8", "utf8" and the like: the calculators' own encoding. The C and POSIX
// locales name ASCII ("ANSI_X3.4-1968"), whose bytes have always been taken as
// UTF-8 and still are.
bool passesThrough(std::string_view codeset) {
    std::string folded;
    for (const char c : codeset) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded.empty() || folded == "utf8" || folded == "ansix3.41968" || folded == "ascii" ||
           folded == "usascii";
}

// Length of the UTF-8 sequence that starts with lead, at least 1.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Converts text with iconv; at an input that the source set cannot read or
// the target cannot hold, appends replacement and skips skipLength(byte)
// bytes. Returns the text unchanged when iconv has no such conversion.
std::string convert(std::string_view text, const char* from, const char* to, std::string_view replacement,
                    std::size_t (*skipLength)(unsigned char)) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::string(text);
    }
    std::string result;
    char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write the input
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ, or EINVAL for a sequence cut off by the end of the text.
        result += replacement;
        const std::size_t skipped = std::min(inLeft, skipLength(static_cast<unsigned char>(*in)));
        in += skipped;
        inLeft -= skipped;
    }
    iconv_close(converter);
    return result;
}

std::size_t oneByte(unsigned char) { return 1; }

}  // namespace

LocaleCharset LocaleCharset::fromEnvironment() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return LocaleCharset();  // an unknown locale leaves the C locale, as before
    }
    const std::string codeset = nl_langinfo(CODESET);
    return passesThrough(codeset) ? LocaleCharset() : LocaleCharset(codeset);
}

std::string LocaleCharset::toUtf8(std::string_view text) const {
    return name_.empty() ? std::string(text) : convert(text, name_.c_str(), "UTF-8", "\uFFFD", oneByte);
}

std::string LocaleCharset::fromUtf8(std::string_view text) const {
    return name_.empty() ? std::string(text) : convert(text, "UTF-8", name_.c_str(), "?", utf8Length);
}

#endif

}  // namespace lanzhou::tools
