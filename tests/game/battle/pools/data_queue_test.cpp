/*
 * Checks a queue of reusable objects that hands out the one waiting longest and refuses an object
 * that is already waiting. Add registers a new object and makes it ready, Dequeue hands one out,
 * and Enqueue takes it back without registering it again. The pooled test type writes each
 * notification to a log, which shows the exact order of the moves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/pools/data_queue.h"
#include "game/battle/pools/queue_component.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Objects share one log by reference, so it has to outlive them; a common log also keeps the order
// between different objects.
struct SPooled final : IQueueComponent
{
    explicit SPooled(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnEnqueue() override { log.push_back(name + " in"); }
    void OnDequeue() override { log.push_back(name + " out"); }

    std::vector<std::string>& log;
    std::string name;
};

TEST(DataQueueTest, HandsOutTheOldestReadyObjectAndTellsEachItsMoves)
{
    std::vector<std::string> log;
    SPooled first(log, "a");
    SPooled second(log, "b");
    CDataQueue<SPooled> queue(5);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), nullptr);

    queue.Add(&first);
    queue.Add(&second);
    EXPECT_EQ(queue.Items().size(), 2u);
    EXPECT_EQ(queue.Dequeue(), &first);
    // The returned object lines up behind b, which is why b comes out next and a after it.
    queue.Enqueue(&first);
    EXPECT_EQ(queue.Dequeue(), &second);
    EXPECT_EQ(queue.Dequeue(), &first);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Items().size(), 2u) << "returns do not add to the objects made";
    // The failed Dequeue on the empty queue leaves no entry, since there was no object to notify.
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "b in", "a out", "a in", "b out", "a out"}));
}
// Queued twice, one object would be handed out to two users.
TEST(DataQueueTest, AnObjectAlreadyWaitingIsRefused)
{
    std::vector<std::string> log;
    SPooled first(log, "a");
    CDataQueue<SPooled> queue(5);
    queue.Add(&first);
    const PexoraTest::CLogCapture capture;

    EXPECT_FALSE(queue.Enqueue(&first));
    EXPECT_EQ(capture.Lines(Platform::ELogLevel::Error).size(), 1u);
    EXPECT_EQ(queue.AvailableCount(), 1u);
    EXPECT_EQ(queue.Dequeue(), &first);
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_TRUE(queue.Enqueue(&first)) << "handed out, it may come back";
    // There is no second "a in" for the refused call: the refusal comes before the object is
    // notified.
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "a in"}));
}
}  // namespace
