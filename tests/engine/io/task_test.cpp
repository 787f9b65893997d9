/*
 * Runs a task on a worker thread and checks what its listener hears once the test delivers the
 * inbox by hand. The work stays open until it is stopped, so a test can end the task while its
 * reports still wait undelivered.
 */
#include "engine/io/task.h"
#include "tests/support/net/background.h"

#include <gmock/gmock.h>

#include <latch>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tasks : testing::Test, tests::Mailroom {
    /// Returns when the work has reported 1, updated from 2 to 999 and reported 1000. It then waits to be stopped.
    void start(TaskListener<int> listener) {
        task = Task(inbox, std::move(listener), [this](std::stop_token stop, const Reporter<int>& reporter) {
            reporter.report(1);
            for (int count = 2; count < 1000; ++count)
                reporter.update(count);
            reporter.report(1000);
            reported.count_down();
            stopped = tests::eventually([&] { return stop.stop_requested(); });
        });
        reported.wait();
    }

    std::latch reported{1};
    bool stopped = false;
    std::vector<int> heard;
    // Declared last so that it is destroyed first, while the latch and the flag its work uses
    // still exist.
    Task task;
};

TEST_F(Tasks, ReportInOrderThroughTheInboxWithOnlyTheLatestUpdate) {
    start([this](int event) { heard.push_back(event); });
    EXPECT_THAT(heard, IsEmpty());
    inbox.deliver();
    EXPECT_THAT(heard, ElementsAre(1, 999, 1000));
}

TEST_F(Tasks, EndWithTheirOwnerAndDropWhatWasOnItsWay) {
    start([this](int event) { heard.push_back(event); });
    task = {};
    // Assigning an empty task has to wait for the work to finish, or this flag would be read too
    // early.
    EXPECT_TRUE(stopped);
    inbox.deliver();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Tasks, MayBeEndedByTheirOwnListener) {
    // Cancelling must leave the running listener's captures alive: 40 + 1 is pushed after it,
    // while 999 and 1000 are dropped.
    start([this, offset = std::make_shared<int>(40)](int event) {
        task.cancel();
        heard.push_back(*offset + event);
    });
    inbox.deliver();
    EXPECT_THAT(heard, ElementsAre(41));
}

} // namespace
} // namespace engine
