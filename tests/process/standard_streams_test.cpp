// Descriptors closed here are put back before any check: GoogleTest writes
// its report to stdout.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "process/standard_streams.h"

namespace lanzhou::process {
namespace {

// The defaults describe a closed descriptor; describe() leaves them as they are unless both fcntl
// and fstat succeed.
struct Descriptor {
    bool open = false;
    bool devNull = false;
    int accessMode = -1;
};

Descriptor describe(int descriptor) {
    Descriptor seen;
    const int flags = fcntl(descriptor, F_GETFL);
    struct stat device {};
    struct stat null {};
    if (flags == -1 || fstat(descriptor, &device) != 0) return seen;
    seen.open = true;
    seen.accessMode = flags & O_ACCMODE;
    // st_rdev names the device behind a character special file, so /dev/null is recognised by
    // device and not by path.
    seen.devNull = stat("/dev/null", &null) == 0 && S_ISCHR(device.st_mode) && device.st_rdev == null.st_rdev;
    return seen;
}

TEST(StandardStreamsTest, ClosedDescriptorsGetDevNullAndAreReported) {
    const std::vector<std::vector<int>> cases = {{0}, {2}, {0, 2}, {1, 2}, {0, 1, 2}};
    for (const std::vector<int>& closing : cases) {
        SCOPED_TRACE(::testing::PrintToString(closing));
        int saved[3] = {-1, -1, -1};
        for (int descriptor : closing) {
            saved[descriptor] = fcntl(descriptor, F_DUPFD, 10);  // above 2: a later close would reuse it
            close(descriptor);
        }
        const ClosedStreams reported = openClosedStandardStreams();
        Descriptor after[3];
        // Recorded before the restore below, because dup2 replaces whatever now stands at these
        // numbers.
        for (int descriptor = 0; descriptor <= 2; ++descriptor) after[descriptor] = describe(descriptor);
        for (int descriptor : closing) {
            // dup2 closes the replacement and puts the original stream back; closing the copy
            // keeps descriptors from piling up over the cases.
            dup2(saved[descriptor], descriptor);
            close(saved[descriptor]);
        }

        const bool closed[3] = {reported.input, reported.output, reported.error};
        for (int descriptor = 0; descriptor <= 2; ++descriptor) {
            SCOPED_TRACE(descriptor);
            const bool wasClosed = std::find(closing.begin(), closing.end(), descriptor) != closing.end();
            EXPECT_EQ(closed[descriptor], wasClosed);
            EXPECT_TRUE(after[descriptor].open);
            if (wasClosed) {
                EXPECT_TRUE(after[descriptor].devNull);
                // The expected mode depends on the number: input can only be read, output and
                // error can only be written.
                EXPECT_EQ(after[descriptor].accessMode, descriptor == 0 ? O_RDONLY : O_WRONLY);
            }
        }
    }
}

// Needs descriptors 0 to 2 open at the start, since one closed by the caller would be reported.
// Only stdout is compared before and after.
TEST(StandardStreamsTest, OpenDescriptorsAreLeftAlone) {
    const Descriptor before = describe(1);
    const ClosedStreams reported = openClosedStandardStreams();
    EXPECT_FALSE(reported.input || reported.output || reported.error);
    const Descriptor after = describe(1);
    EXPECT_EQ(after.devNull, before.devNull);
    EXPECT_EQ(after.accessMode, before.accessMode);
}

}  // namespace
}  // namespace lanzhou::process
