#pragma once
// Text from outside the program (the environment, Qt's complaints about it)
// as the program's own messages print it: nothing in it can act on the
// terminal that shows the message.

#include <string>
#include <string_view>

namespace lanzhou::forms::qt {

// `text` with every control character written out: C0 controls and DEL as
// "\xHH", C1 controls (U+0080 to U+009F) as "\u00HH", a backslash as "\\",
// and each byte that is not part of a well-formed UTF-8 sequence as "\xHH"
// (a lone 0x9B is CSI to an 8-bit terminal). Everything else, Chinese text
// included, is kept as it is.
std::string printableText(std::string_view text);

}  // namespace lanzhou::forms::qt
