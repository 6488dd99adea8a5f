/*
 * Damages a good save one step at a time and checks what the handler makes of it. SetUp saves the
 * sample record and keeps its bytes in m_good; one test writes each shorter prefix of them, the
 * other inverts each byte in turn. The loads must then report a failure and leave empty output,
 * except where the damage falls in the leading filler.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/common/log_capture.h"
#include "tests/engine/foundation/save/save_handler_fixture.h"

namespace
{
using VelmoEngine::CSaveHandler;
using VelmoEngine::ESaveHandlerResult;
using namespace PexoraTest;

// Accepts either code, since the damaged spot decides which one comes back; a missing file or lack
// of space does not count.
bool IsFailure(ESaveHandlerResult result)
{
    return result == ESaveHandlerResult::FileCorrupted || result == ESaveHandlerResult::UnknownProblem;
}

// Every damaged form of a good save must be refused (or, in the filler, ignored) without a crash;
// run under the sanitizers this also proves no read goes past the file.
class SaveHandlerFuzzTest : public SaveHandlerTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_handler.Save(Sample(), kFileName), ESaveHandlerResult::NoProblemDetected);
        m_good = ReadSave();
    }

    Bytes m_good;
};

TEST_F(SaveHandlerFuzzTest, EveryTruncationIsRefused)
{
    for (std::size_t size = 0; size < m_good.size(); ++size)
    {
        WriteSave(Bytes(m_good.begin(), m_good.begin() + static_cast<std::ptrdiff_t>(size)));
        // Filled beforehand, so a failed load that leaves its output alone is noticed.
        SSaveRecord loaded = Sample();
        std::string raw = "left over";
        CLogCapture log;
        EXPECT_TRUE(IsFailure(m_handler.Load(kFileName, loaded))) << size;
        // Counted before the raw load, so the one line belongs to the record load.
        EXPECT_EQ(log.Lines().size(), 1u) << size;  // logged once
        EXPECT_EQ(loaded, SSaveRecord{}) << size;
        EXPECT_TRUE(IsFailure(m_handler.Load(kFileName, raw))) << size;
        EXPECT_EQ(raw, "") << size;
    }
}

TEST_F(SaveHandlerFuzzTest, EveryFlippedByteIsRefusedUnlessItIsFiller)
{
    for (std::size_t index = 0; index < m_good.size(); ++index)
    {
        Bytes file = m_good;
        // Flips all eight bits, so the byte is sure to change: a version of 6 becomes 249.
        file[index] ^= 0xFF;
        WriteSave(file);
        SSaveRecord loaded;
        CLogCapture log;
        const ESaveHandlerResult result = m_handler.Load(kFileName, loaded);
        if (index < CSaveHandler::GarbageSize)
        {
            EXPECT_EQ(result, ESaveHandlerResult::NoProblemDetected) << index;
            EXPECT_EQ(loaded, Sample()) << index;
            EXPECT_TRUE(log.Lines().empty()) << index;
        }
        else
        {
            EXPECT_TRUE(IsFailure(result)) << index << " gave " << static_cast<int>(result);
            EXPECT_EQ(log.Lines().size(), 1u) << index;
            EXPECT_EQ(loaded, SSaveRecord{}) << index;
        }
    }
}
}  // namespace
