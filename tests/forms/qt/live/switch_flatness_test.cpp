// Twenty thousand hand-overs between two windows within one modal run: the
// stack and the memory stay flat (nested loops would overflow the stack long
// before, and a window kept per hand-over would show in the resident size).

#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "forms/events.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class SwitchFlatnessTest : public FixtureTest {};

TEST_F(SwitchFlatnessTest, TwentyThousandSwitchesKeepStackAndMemoryFlat) {
    testsupport::setWatchdogSeconds(280);
    constexpr int switches = 20000;
    constexpr int warmUp = 1000;
    int done = 0;
    std::uintptr_t shallowest = UINTPTR_MAX, deepest = 0;
    std::int64_t residentAfterWarmUp = 0;
    int maxNesting = 0;

    auto handOver = [&](WindowToolkit& tk, WindowRef from, WindowRef to) {
        volatile char marker = 0;
        const auto address = reinterpret_cast<std::uintptr_t>(&marker);
        shallowest = std::min(shallowest, address);
        deepest = std::max(deepest, address);
        maxNesting = std::max(maxNesting, probe().nestedLoopDepth());
        if (++done == warmUp) residentAfterWarmUp = residentBytes();
        tk.replaceWindow(from, to);
    };
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(ping::window); });
    on(pingNext, [&](WindowToolkit& tk, const EventContext&) { handOver(tk, ping::window, pong::window); });
    on(pongNext, [&](WindowToolkit& tk, const EventContext&) { handOver(tk, pong::window, ping::window); });
    // Each window, once shown, is clicked from the loop, or closed after the last hand-over.
    probe().setWindowShownHook([&](WindowRef shown) {
        if (shown == hub::window) return;
        testsupport::runSoon([&, shown] {
            if (done >= switches) {
                closeWindow(shown);
            } else {
                click(shown, shown == ping::window ? ping::next : pong::next);
            }
        });
    });
    toolkit().loadStartupWindow(hub::window);
    click(hub::window, hub::topLeft);

    EXPECT_EQ(done, switches);
    EXPECT_EQ(maxNesting, 1);
    EXPECT_LT(deepest - shallowest, 16u * 1024) << "stack depth of the hand-over handler";
    const std::int64_t growth = residentBytes() - residentAfterWarmUp;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine; its leak check covers this build.
    (void)growth;
#else
    EXPECT_LT(growth, 16 * 1024 * 1024) << "resident size grew by " << growth << " bytes";
#endif
    RecordProperty("resident_growth_bytes", std::to_string(growth));
    RecordProperty("stack_spread_bytes", std::to_string(deepest - shallowest));
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
