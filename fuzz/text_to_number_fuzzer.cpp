// Any bytes as an edit box text: the conversion must give, bit for bit, a
// double that a second implementation allows (one, or two where the rule
// leaves the choice open) and the emptiness test must look at the length alone.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_numeric.h"
#include "numeric/numeric_text.h"

namespace {

using lanzhou::fuzz::describe;
using lanzhou::fuzz::quoted;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace numeric = lanzhou::numeric;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = numeric::TextToNumber(text);
    FUZZ_CHECK(!std::isnan(value), "text " + quoted(text));
    FUZZ_CHECK(lanzhou::fuzz::isAcceptedTextToNumber(text, value),
               "text " + quoted(text) + " gave " + describe(value) + ", expected " +
                   describe(lanzhou::fuzz::referenceTextToNumber(text)));
    FUZZ_CHECK(numeric::IsEmptyText(text) == text.empty(), "text " + quoted(text));

    // The same characters behind a blank: leading blanks never change the value.
    const std::string blanked = " \t" + std::string(text);
    const double afterBlanks = numeric::TextToNumber(blanked);
    FUZZ_CHECK(afterBlanks == value && std::signbit(afterBlanks) == std::signbit(value),
               "text " + quoted(text) + " gave " + describe(value) + " but behind blanks " + describe(afterBlanks));
    return 0;
}
