#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "game/model/player_data.h"
#include "game/model/resources.h"
#include "game/model/time.h"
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
// The shipped designer data, loaded once for the whole binary.
inline const Pexora::CResources& ShippedResources()
{
    // Reachable from a static for the whole run, so it is neither torn down at exit nor a leak.
    static Platform::CWorld* world = new Platform::CWorld();
    static Pexora::CResources* resources = []
    {
        Pexora::CResources* loaded = world->CreateObject("Resources").AddComponent<Pexora::CResources>();
        const Pexora::SConfigLoadResult result = loaded->Init();
        EXPECT_TRUE(result.IsOk()) << result.Message;
        return loaded;
    }();
    return *resources;
}

// A fixed clock, a device with 4000 MB (Epic by default) and fresh graphics settings for every test.
class CPlayerDataTest : public ::testing::Test
{
protected:
    // 2024-01-01 00:00:00 UTC, in Unix seconds.
    static constexpr int64_t kNowUnix = 1'704'067'200;
    static constexpr int kDeviceMemoryMb = 4000;

    void SetUp() override
    {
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

    Platform::CFakeWallClock clock{kNowUnix};
    Pexora::SPlayerDataHooks hooks;
};
}  // namespace PexoraTest
