#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data.h"
#include "game/model/systems/time.h"
#include "platform/device/device.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"

namespace Pexora
{
inline void PrintTo(const SUnit& unit, std::ostream* out)
{
    *out << unit.ToString() << " slot " << ToText(unit.Inventory);
}
}  // namespace Pexora

namespace PexoraTest
{
// The shipped designer data, loaded once for the whole binary. The tables need no world, so tests stay
// free to make their own.
inline const Pexora::CResources& ShippedResources()
{
    static Pexora::CResources resources;
    static const bool loaded = []
    {
        const Pexora::SConfigLoadResult result = resources.Init();
        EXPECT_TRUE(result.IsOk()) << result.Message;
        return result.IsOk();
    }();
    (void)loaded;
    return resources;
}

// The shipped designer data in a world of the suite's own, loaded once per suite; a fixed clock, a
// device with 4000 MB (Epic by default) and fresh graphics settings for every test.
class CPlayerDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new Platform::CWorld();
        resources = world->CreateObject("Resources").AddComponent<Pexora::CResources>();
        loadResult = resources->Init();
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
        resources = nullptr;
    }
    static const Pexora::CResources& ShippedResources() { return *resources; }
    static Platform::CWorld& World() { return *world; }

    // 2024-01-01 00:00:00 UTC, in Unix seconds.
    static constexpr int64_t kNowUnix = 1'704'067'200;
    static constexpr int kDeviceMemoryMb = 4000;

    void SetUp() override
    {
        ASSERT_TRUE(loadResult.IsOk()) << loadResult.Message;
        Platform::CWallClock::Install(&clock);
        Platform::CGraphicsSettings::Get().Reset();
        Platform::CDevice::Get().SetSystemMemoryMb(kDeviceMemoryMb);
    }
    void TearDown() override
    {
        Platform::CWallClock::Install(nullptr);
        Platform::CGraphicsSettings::Get().Reset();
        Platform::CDevice::Get().Reset();
    }

    std::unique_ptr<Pexora::CPlayerData> MakeData()
    {
        return std::make_unique<Pexora::CPlayerData>(ShippedResources(), hooks);
    }

    static inline Platform::CWorld* world = nullptr;
    static inline Pexora::CResources* resources = nullptr;
    static inline Pexora::SConfigLoadResult loadResult;

    Platform::CFakeWallClock clock{kNowUnix};
    Pexora::SPlayerDataHooks hooks;
};
}  // namespace PexoraTest
