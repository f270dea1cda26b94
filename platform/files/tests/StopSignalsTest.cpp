#include "platform/files/StopSignals.h"

#include <csignal>
#include <gtest/gtest.h>

namespace qof::files {
namespace {

// As a program starts: a runner may have left signals ignored (background jobs ignore SIGINT).
void useDefaultStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
}

TEST(StopSignals, RecordsTheFirstSignalAndPassesItOnAtTheEnd) {
    useDefaultStopSignals();
    const StopSignals outer(StopSignals::AtEnd::Keep);
    EXPECT_EQ(StopSignals::received(), 0);
    {
        // As a library does inside a program that has its own.
        const StopSignals inner;
        std::raise(SIGTERM);
        std::raise(SIGINT);
        EXPECT_EQ(StopSignals::received(), SIGTERM);
    }
    EXPECT_EQ(StopSignals::received(), SIGTERM);
    EXPECT_EQ(StopSignals::exitStatus(), 128 + SIGTERM);
}

TEST(StopSignals, AProgramsHandlersStayToItsEnd) {
    useDefaultStopSignals();
    { const StopSignals stops(StopSignals::AtEnd::Keep); }
    std::raise(SIGINT); // after the work: recorded, the process goes on
    EXPECT_EQ(StopSignals::received(), SIGINT);
    useDefaultStopSignals();
}

TEST(StopSignals, AnIgnoredSignalStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGHUP, &ignore, &previous);
    {
        const StopSignals stops;
        std::raise(SIGHUP);
        EXPECT_EQ(StopSignals::received(), 0);
        EXPECT_EQ(StopSignals::exitStatus(), 130);
    }
    struct sigaction after {};
    sigaction(SIGHUP, &previous, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(StopSignals, WithoutAnOuterHandlerTheSignalEndsTheProcess) {
    EXPECT_EXIT(
        {
            useDefaultStopSignals();
            {
                const StopSignals stops;
                std::raise(SIGTERM);
                std::fputs("still running\n", stderr);
            }
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "still running");
}

} // namespace
} // namespace qof::files
