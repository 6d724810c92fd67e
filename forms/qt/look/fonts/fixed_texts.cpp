// Prints every text the program's window definitions hold, and the texts
// fixed when the program is built, one per line (UTF-8, line breaks of the
// texts as spaces). The embedded face is cut to their characters.
//
//   lanzhou_fixed_texts OUTPUT_FILE

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/settings.h"

namespace {

void put(std::ofstream& out, std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    out << line << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    const lanzhou::forms::DefinitionStore store = lanzhou::forms::definitions::programWindows();
    for (const lanzhou::forms::FormDefinition& window : store.windows()) {
        put(out, window.caption);
        for (const auto& item : window.menu) put(out, item.caption);
        for (const auto& control : window.controls) {
            for (const auto& [number, value] : control.properties) {
                if (const auto* text = std::get_if<std::string>(&value)) put(out, *text);
            }
        }
    }
    put(out, lanzhou::forms::settings::contactAddress);
    put(out, lanzhou::forms::settings::referenceLink);
    return out.good() ? 0 : 1;
}
