#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/foundation/save/save_handler_result.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/player_data/player_record_ranges.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "game/model/systems/time.h"
#include "platform/json/json.h"
#include "tests/app/autoplay_run.h"
#include "tests/app/scratch_folder.h"

namespace
{
using namespace Pexora;
using PexoraTest::HasEvent;

#if defined(__SANITIZE_ADDRESS__)
// A sanitized battle takes some forty times as long; forty battles still reach every claim looked for.
constexpr int kBattles = 40;
#else
constexpr int kBattles = 200;
#endif
constexpr uint32_t kSeed = 1;
// A minute of game time per battle is plenty; a stuck player ends the run itself.
constexpr uint64_t kMaxFrames = kBattles * 60 * 60;

std::string Json(const CPlayerDataSerialized& record)
{
    std::string error;
    return Platform::CJson::Write(record, error).value_or(error);
}

TEST(AutoplayClaimsTest, TwoHundredBattlesFromANewPlayerEndWithASaveInRangeAndTheFreeClaimsTaken)
{
    PexoraTest::CScratchFolder scratch;
    const std::filesystem::path dataDir = scratch.Path() / "data";
    SAppOptions options;
    options.Headless = true;
    options.DataDir = dataDir.string();
    options.Autoplay = true;
    options.Battles = kBattles;
    options.Seed = kSeed;
    options.Frames = kMaxFrames;
    {
        CApplication app(options);
        ASSERT_TRUE(app.Start());
        ASSERT_EQ(app.Run(), kExitOk) << "the run ends after its battles";
    }

    // The save as written, in this format, needs nothing brought back into range.
    const CSaveHandlerPexora saveHandler;
    std::string rawJson;
    std::int32_t version = 0;
    ASSERT_EQ(saveHandler.LoadWithVersion("PlayerData.bin", rawJson, version),
              VelmoEngine::ESaveHandlerResult::NoProblemDetected);
    EXPECT_EQ(version, saveHandler.GetVersion());
    std::string error;
    const std::optional<CPlayerDataSerialized> saved =
        Platform::CJson::Read<CPlayerDataSerialized>(rawJson, error);
    ASSERT_TRUE(saved.has_value()) << error;
    CResources resources;
    ASSERT_TRUE(resources.Init().IsOk());
    CPlayerDataSerialized ranged = *saved;
    EXPECT_TRUE(CPlayerRecordRanges::Apply(ranged, resources, CTime::GetTime(), CTime::GetDay()).empty());
    EXPECT_EQ(Json(ranged), Json(*saved));

    // What the player claimed, as analytics tells it.
    const std::vector<std::string> events = PexoraTest::AnalyticsLines(dataDir);
    EXPECT_TRUE(HasEvent(events, "\"event\":\"BuyShopItem\"")) << "a shop pack";
    EXPECT_TRUE(HasEvent(events, "\"event\":\"DailyRewardClaim\"")) << "a daily reward";
    EXPECT_TRUE(HasEvent(events, "\"event\":\"RandomAntForFree\"") ||
                HasEvent(events, "{\"event\":\"BonusReward\",\"parameters\":{\"Info\":\"True\"}}"))
        << "the egg or the balloon";
    // The meta game's other claims and the upgrades bought with them.
    struct SClaim
    {
        const char* Event;
        const char* What;
    };
    for (const SClaim& claim : {SClaim{"BuyUpgrade", "an upgrade bought"},
                                SClaim{"OfflineEarnings", "the offline earnings collected"},
                                SClaim{"TreasureHuntRewardClaim", "a treasure hunt's cart"}})
        EXPECT_TRUE(HasEvent(events, "\"event\":\"" + std::string(claim.Event) + "\"")) << claim.What;
    EXPECT_TRUE(HasEvent(events, R"({"event":"TreasureHuntRewardClaim","parameters":{"Ad":"True")"))
        << "a treasure hunt's cart paid with an ad";
}
}  // namespace
