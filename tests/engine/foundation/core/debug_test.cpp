#include <gtest/gtest.h>

#include "engine/foundation/core/debug.h"
#include "engine/foundation/core/velmo_engine.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine;

TEST(VelmoEngineTest, StoreUrlPerPlatform)
{
    EXPECT_EQ(CVelmoEngine::StorePlatform(), EStorePlatform::Android);
    const auto android = CVelmoEngine::GetStoreURL("ios-1", "steam-1");
    ASSERT_TRUE(android.has_value());
    EXPECT_EQ(android->find("ios-1"), std::string::npos);  // both arguments are ignored on Android
    EXPECT_EQ(android->find("steam-1"), std::string::npos);
    EXPECT_NE(android->find("com.velmo.pexora"), std::string::npos);

    EXPECT_EQ(CVelmoEngine::GetStoreURL(EStorePlatform::IOS, "app", "42", "7")->back(), '2');
    EXPECT_EQ(CVelmoEngine::GetStoreURL(EStorePlatform::Desktop, "app", "42", "7")->back(), '7');
    EXPECT_FALSE(CVelmoEngine::GetStoreURL(EStorePlatform::None, "app", "42", "7").has_value());
}

class CRecordingLogger : public ILogger
{
public:
    void LogError(std::string_view text, const Platform::CObject*, bool) override { Last = text; }
    std::string Last;
};

TEST(DebugTest, ErrorsReachTheDefaultLoggerOrTheEngineLog)
{
    PexoraTest::CLogCapture capture;
    CDebug::LogError("no logger set");
    EXPECT_TRUE(capture.Contains("no logger set"));

    CRecordingLogger logger;
    CDebug::Default = &logger;
    CDebug::LogError("to the logger");
    CDebug::Default = nullptr;
    EXPECT_EQ(logger.Last, "to the logger");
    EXPECT_FALSE(capture.Contains("to the logger"));
}

TEST(DebugTest, GizmoPrimitiveGoesUnderItsParent)
{
    Platform::CWorld world;
    Platform::CObject& parent = world.CreateObject("parent");
    Platform::CTransform& shape =
        CGizmos::Instance()->GetPrimitive(EPrimitiveType::Cube, &parent.Transform());
    EXPECT_EQ(shape.Parent(), &parent.Transform());
    ASSERT_NE(shape.Object().GetComponent<CPrimitiveShape>(), nullptr);
    EXPECT_EQ(shape.Object().GetComponent<CPrimitiveShape>()->Type, EPrimitiveType::Cube);
}
}  // namespace
