/*
 * Ends the whole test program when one test overruns its deadline. The listener arms a single
 * shared watchdog at the start of a test and disarms it at the end, while a detached thread sleeps
 * on a condition variable until the deadline or the next change. The mutex guards the test name,
 * the deadline and the armed flag, and each change wakes the thread so that it waits on the new
 * state.
 */
#include "tests/support/watchdog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/qt_harness.h"

namespace lanzhou::testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int defaultSeconds() {
    // Text without a leading number, zero and negative values fall back to 30: atoi turns "abc"
    // into 0, but "45s" into 45.
    if (const char* value = std::getenv("LANZHOU_TEST_WATCHDOG_SECONDS")) {
        const int seconds = std::atoi(value);
        if (seconds > 0) return seconds;
    }
    return 30;
}

class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog* watchdog = new Watchdog;  // never torn down: the thread outlives main
        return *watchdog;
    }

    void arm(std::string test, int seconds) {
        std::lock_guard lock(mutex_);
        test_ = std::move(test);
        seconds_ = seconds;
        deadline_ = Clock::now() + std::chrono::seconds(seconds);
        armed_ = true;
        wake_.notify_all();
    }

    void rearm(int seconds) {
        std::lock_guard lock(mutex_);
        // Between tests there is no deadline to move, and the next arm sets its own.
        if (!armed_) return;
        seconds_ = seconds;
        deadline_ = Clock::now() + std::chrono::seconds(seconds);
        wake_.notify_all();
    }

    void disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
        wake_.notify_all();
    }

private:
    Watchdog() : thread_([this] { watch(); }) { thread_.detach(); }

    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            // A rearm or disarm can slip in between the timeout and getting the mutex back, so
            // flag and deadline are checked again.
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                Clock::now() >= deadline_) {
                std::fprintf(stderr,
                             "[ WATCHDOG ] %s is still running after %d s (stuck in a nested event loop?): "
                             "failed\n",
                             test_.c_str(), seconds_);
                std::fflush(stderr);
                // Skips destructors and atexit handlers, which might wait on the stuck test; hence
                // the flush by hand just before.
                std::_Exit(1);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string test_;
    int seconds_ = 0;
    Clock::time_point deadline_{};
    bool armed_ = false;
    // Stays the last member: the thread starts in the constructor and uses all the others at once.
    std::thread thread_;
};

class WatchdogListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        Watchdog::instance().arm(std::string(test.test_suite_name()) + "." + test.name(), defaultSeconds());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { Watchdog::instance().disarm(); }
};

}  // namespace

::testing::TestEventListener* newWatchdogListener() {
    return new WatchdogListener;
}

void setWatchdogSeconds(int seconds) {
    Watchdog::instance().rearm(seconds);
}

}  // namespace lanzhou::testsupport
