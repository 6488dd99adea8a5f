/*
 * Checks the reward wheel in two ways: its angle, speed and frame maths on plain numbers, and the
 * whole menu opened on its layout. An opened wheel turns its arrow frame by frame, and a claim
 * pays the base reward times the multiplier of the segment under the arrow, free the first time
 * and after a finished ad later. Closing pays the base reward alone. Whichever way it ends, the
 * payment and the callback that lets the game go on must happen once. The last case damages the
 * layout to see it refused at registration.
 */
#include "game/interface/arena_wheel/menu_arena_wheel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/presentation/layout/layout_library.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/arena_wheel/menu_arena_wheel_button_claim.h"
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"
#include "game/interface/arena_wheel/menu_arena_wheel_header.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/ui_number.h"
#include "platform/ui/clickable.h"
#include "tests/game/interface/menu_test_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;
using Core = CMenuArenaWheelCore;

// The base reward before any multiplier: a 3x segment would pay 300, Close pays 100.
constexpr int kReward = 100;

TEST(ArenaWheelMathsTest, TheArrowsAngleGivesTheSegmentUnderIt)
{
    struct SCase
    {
        float Angle;  // degrees clockwise
        int Segment;
    };
    // Six segments of 60 degrees each, with segment 0 centred on zero, so the borders lie at 30,
    // 90, 150 and so on. Adding 30 and dividing by 60 gives the index: 89.9 gives 1, 90 gives 2,
    // and 330 comes round to 0. Angles outside one turn wrap first: 725 becomes 5 and gives 0, -31
    // becomes 329 and gives 5.
    const SCase cases[] = {{0.0f, 0},   {29.9f, 0},  {30.0f, 1},  {89.9f, 1},  {90.0f, 2},
                           {210.0f, 4}, {329.9f, 5}, {330.0f, 0}, {359.9f, 0}, {360.0f, 0},
                           {725.0f, 0}, {-10.0f, 0}, {-31.0f, 5}};
    for (const SCase& c : cases)
        EXPECT_EQ(Core::SegmentAt(c.Angle), c.Segment) << c.Angle << " degrees";
}

TEST(ArenaWheelMathsTest, TheRemoteSpeedHasAFloorAndAFrameNeverTurnsMoreThanOneSegment)
{
    // The remote value is in hundredths of a turn per second, so 250 means 2.5. Below 50 the floor
    // applies: 30 would be 0.3 and becomes 0.5, and a negative value cannot stop the wheel or turn
    // it backwards.
    const std::pair<int, float> speeds[] = {{-100, 0.5f}, {0, 0.5f},   {30, 0.5f},
                                            {50, 0.5f},   {100, 1.0f}, {250, 2.5f}};
    for (const auto& [remote, turns] : speeds)
        EXPECT_FLOAT_EQ(Core::TurnsPerSecond(remote), turns) << "remote " << remote;

    struct SStep
    {
        float Turns;
        float Seconds;
        float Degrees;
    };
    // The step is turns * 360 * seconds, cut at 60 degrees. 2.5 turns for 0.05 s give 45, but for
    // 0.1 s they would give 90 and are cut to 60. The cap is one segment wide, so a slow frame
    // cannot jump over a segment.
    const SStep steps[] = {{1.0f, 1.0f / 60.0f, 6.0f}, {2.5f, 0.05f, 45.0f},          {2.5f, 0.1f, 60.0f},
                           {1.0f, 2.0f, 60.0f},        {100.0f, 1.0f / 60.0f, 60.0f}, {1.0f, 0.0f, 0.0f}};
    for (const SStep& s : steps)
        EXPECT_FLOAT_EQ(Core::FrameStep(s.Turns, s.Seconds), s.Degrees)
            << s.Turns << " turns, " << s.Seconds << " s";
}

TEST(ArenaWheelMathsTest, TheHeaderShowsAPictureForEveryResultNeverIndexMinusOne)
{
    // A battle without a result has no picture of its own and shares index 1 with a defeat; an
    // index of -1 would point outside the pictures.
    const std::pair<EBattleResult, int> cases[] = {{EBattleResult::Victory, 0},
                                                   {EBattleResult::Defeat, 1},
                                                   {EBattleResult::Draw, 2},
                                                   {EBattleResult::None, 1}};
    for (const auto& [result, index] : cases)
        EXPECT_EQ(CMenuArenaWheelHeader::ImageIndex(result), index) << EnumName(result);
    EXPECT_STREQ(CMenuArenaWheelHeader::BattleKey(EBattleResult::None), "Menu.ArenaWheel.Loser");
}

class ArenaWheelTest : public ::testing::Test
{
protected:
    // The rig is built in the initialiser list, so a derived fixture has to hand its speed over
    // here. The default of 100 is one turn a second.
    explicit ArenaWheelTest(int speed = 100) : rig({{"Menus/ArenaWheel", EMenuId::ArenaWheel}}, speed) {}

    void SetUp() override
    {
        wheel = rig.menus->GetMenu<CMenuArenaWheel>(ToInt(EMenuId::ArenaWheel));
        ASSERT_NE(wheel, nullptr);
        ASSERT_NE(wheel->Wheel(), nullptr);
        // The cases index the segments directly from 0 to 5, so a wrong number has to stop them
        // here.
        ASSERT_EQ(wheel->Wheel()->items.size(), static_cast<size_t>(Core::WheelSize));
        claim = wheel->Object().GetComponentInChildren<CMenuArenaWheelButtonClaim>(true);
        ASSERT_NE(claim, nullptr);
    }
    void Open(EBattleResult result = EBattleResult::Victory)
    {
        rig.menus->OpenArenaWheel({ECurrency::SoftCurrency, kReward}, result, [this] { ++callbacks; });
        rig.Step();
        ASSERT_TRUE(wheel->IsOpen());
    }
    // Claim, then the segment's pulse.
    int Claim()
    {
        // Read before the press, so it belongs to the segment the arrow stands on at that moment.
        // The free payment or the ad request comes after the pulse, which the half second covers.
        const int multiplier = Item().Multiplier();
        wheel->ClaimReward();
        rig.Wait(0.5);
        return multiplier;
    }
    CMenuArenaWheelItem& Item() const { return wheel->Wheel()->ActiveItem(); }
    bool FreeClaimTaken() { return rig.playerData.Ads()[EAdSourceRewarded::ArenaWheel].IsFreeRewardTaken(); }

    CMenuTestRig rig;
    CMenuArenaWheel* wheel = nullptr;
    CMenuArenaWheelButtonClaim* claim = nullptr;
    int callbacks = 0;
};

TEST_F(ArenaWheelTest, TheClaimButtonShowsTheFirstSegmentsPayoutFromTheOpening)
{
    Open();
    const int multiplier = wheel->Wheel()->items[0]->Multiplier();
    // The single frame stepped in Open leaves the arrow short of the first border, so the payout
    // shown has to be that of segment 0.
    ASSERT_EQ(wheel->Wheel()->SegmentIndex(), 0);
    EXPECT_EQ(claim->labelReward->CurrentValue(), multiplier * kReward);
    EXPECT_EQ(claim->labelMultiplier.Text(), std::to_string(multiplier) + "x");
    EXPECT_EQ(claim->labelClaim.Text(), "FREE");
    EXPECT_FALSE(claim->icon->ActiveSelf()) << "no ad icon before the free claim";
}

TEST_F(ArenaWheelTest, TheVictoryRecordsMultipliersAreShownWithTheFirstHighestBadged)
{
    Open();
    const CConfigArenaWheel* victory = nullptr;
    // The multipliers come from the shipped records instead of being written here, so retuning
    // them does not break the test.
    for (const CConfigArenaWheel* config : ShippedResources().ArenaWheels().GetAllConfigs())
        if (config->BattleResult() == EBattleResult::Victory)
            victory = config;
    ASSERT_NE(victory, nullptr);
    int highest = 0;
    for (int i = 0; i < Core::WheelSize; ++i)
    {
        const auto index = static_cast<size_t>(i);
        EXPECT_EQ(wheel->Wheel()->items[index]->Multiplier(), victory->Multipliers()[index]);
        // The strict comparison keeps the first of equal multipliers: with 2, 5, 3, 5 the badge
        // belongs to index 1, not 3.
        if (victory->Multipliers()[index] > victory->Multipliers()[static_cast<size_t>(highest)])
            highest = i;
    }
    for (int i = 0; i < Core::WheelSize; ++i)
        EXPECT_EQ(wheel->Wheel()->items[static_cast<size_t>(i)]->IsHighest(), i == highest)
            << "segment " << i;
}

TEST_F(ArenaWheelTest, AWheelWithoutAResultShowsTheDefeatPictureAndWords)
{
    Open(EBattleResult::None);
    auto* header = wheel->Object().GetComponentInChildren<CMenuArenaWheelHeader>(true);
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(header->images.empty());
    EXPECT_EQ(header->images[0]->ActiveIndex(), 1);
    EXPECT_EQ(header->labelBattle.Text(), "DEFEAT");
    EXPECT_EQ(header->label->CurrentValue(), kReward);
}

TEST_F(ArenaWheelTest, TheFirstClaimIsFreeAndPaysOnceThenTheWheelCloses)
{
    Open();
    // At one turn a second the arrow moves about 108 degrees in this time, so the claim is not
    // simply that of the starting segment.
    rig.Wait(0.3);
    const int coins = rig.Coins();
    const int multiplier = Claim();
    EXPECT_EQ(rig.Coins(), coins + kReward * multiplier);
    EXPECT_TRUE(FreeClaimTaken());
    EXPECT_TRUE(rig.ads.Sources.empty()) << "the free claim needs no ad";
    // Each entry holds the multiplier paid and whether an ad was watched for it.
    EXPECT_EQ(rig.Paid, (std::vector<std::pair<int, bool>>{{multiplier, false}}));

    // Both ways out are tried after the payment: Claim must not pay again, and Close must not add
    // the base reward on top.
    wheel->ClaimReward();
    wheel->DiscardReward();
    EXPECT_EQ(rig.Coins(), coins + kReward * multiplier) << "a second press pays nothing";
    EXPECT_EQ(callbacks, 0) << "the game goes on a second after the payment";
    rig.Wait(1.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(wheel->IsActive());
}

TEST_F(ArenaWheelTest, ALaterClaimPaysOnlyAfterAFinishedAdAndCountsTheChallenge)
{
    // Using up the free claim before the wheel opens puts the button in its ad state, with another
    // label and the ad icon.
    rig.playerData.Ads()[EAdSourceRewarded::ArenaWheel].SetRewardIsTaken();
    Open();
    EXPECT_EQ(claim->labelClaim.Text(), "CLAIM");
    EXPECT_TRUE(claim->icon->ActiveSelf());
    const int coins = rig.Coins();
    const int progress = rig.ChallengeProgress(EDailyChallenge::LuckyWheelReward);
    const int multiplier = Claim();
    ASSERT_EQ(rig.ads.Sources, std::vector<EAdSourceRewarded>{EAdSourceRewarded::ArenaWheel});
    EXPECT_EQ(rig.Coins(), coins) << "nothing before the ad has finished";

    // Presses while the ad runs are ignored.
    wheel->ClaimReward();
    wheel->DiscardReward();
    EXPECT_EQ(rig.ads.Sources.size(), 1u);
    EXPECT_EQ(rig.Coins(), coins);

    // The finished ad pays the multiplier read at the press, so the arrow must not have moved on
    // meanwhile.
    rig.ads.Finish();
    EXPECT_EQ(rig.Coins(), coins + kReward * multiplier);
    EXPECT_EQ(rig.ChallengeProgress(EDailyChallenge::LuckyWheelReward), progress + 1);
    EXPECT_EQ(rig.Paid, (std::vector<std::pair<int, bool>>{{multiplier, true}}));
    rig.Wait(1.1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ArenaWheelTest, AFailedAdPaysNothingAndLeavesTheArrowWhereItStopped)
{
    rig.playerData.Ads()[EAdSourceRewarded::ArenaWheel].SetRewardIsTaken();
    Open();
    rig.Wait(0.4);
    const int coins = rig.Coins();
    const int multiplier = Claim();
    // Taken before the ad fails. An arrow that started again would cover about half a turn in the
    // following half second and miss this angle.
    const float stoppedAt = wheel->Wheel()->EulerRotation();
    rig.ads.Fail();
    rig.Wait(0.5);
    EXPECT_EQ(rig.Coins(), coins);
    EXPECT_TRUE(wheel->IsOpen()) << "the wheel waits for the player again";
    EXPECT_FLOAT_EQ(wheel->Wheel()->EulerRotation(), stoppedAt);
    EXPECT_EQ(callbacks, 0);

    EXPECT_EQ(Claim(), multiplier) << "a second claim offers the same segment";
    // The second ad has to end as well, since Close is ignored while an ad is running.
    rig.ads.Fail();
    wheel->DiscardReward();
    EXPECT_EQ(rig.Coins(), coins + kReward) << "Close still pays the base reward";
    EXPECT_EQ(callbacks, 1);
    // Close is recorded as a multiplier of 1 without an ad, whatever segment the arrow stands on.
    EXPECT_EQ(rig.Paid, (std::vector<std::pair<int, bool>>{{1, false}}));
}

TEST_F(ArenaWheelTest, ClosePaysTheBaseRewardOnceAndContinuesAtOnce)
{
    Open();
    const int coins = rig.Coins();
    // Pressed through the layout's own Close node, so the wiring of that button is tested along
    // with the payment.
    wheel->Object().FindChild("Close")->GetComponent<Platform::CClickable>()->OnClick().Invoke();
    EXPECT_EQ(rig.Coins(), coins + kReward);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(wheel->IsOpen());
    wheel->DiscardReward();
    wheel->ClaimReward();
    // As long as a claim's pulse and the pause after it together, so a late second payment or
    // callback would show up.
    rig.Wait(1.5);
    EXPECT_EQ(rig.Coins(), coins + kReward);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(FreeClaimTaken()) << "Close keeps the free claim for later";
    EXPECT_EQ(rig.Paid, (std::vector<std::pair<int, bool>>{{1, false}}));
}

TEST_F(ArenaWheelTest, TheBackKeyNeverClosesTheWheel)
{
    Open();
    rig.menus->ProcessEscape();
    rig.Step();
    EXPECT_TRUE(wheel->IsOpen());
}

// A hundred turns a second would be 600 degrees in a frame of a sixtieth of a second. Each frame
// of that length or longer therefore hits the cap and moves the arrow by exactly one segment, the
// hardest case for keeping highlight and arrow together.
class FastArenaWheelTest : public ArenaWheelTest
{
protected:
    static constexpr int kFastestRemoteSpeed = 10000;  // a hundred turns a second
    FastArenaWheelTest() : ArenaWheelTest(kFastestRemoteSpeed) {}
};

TEST_F(FastArenaWheelTest, AtAnySpeedTheHighlightedAndPaidSegmentIsTheOneUnderTheArrow)
{
    Open();
    std::vector<int> changes;
    auto record = [&](CMenuArenaWheelItem& item)
    {
        for (size_t i = 0; i < wheel->Wheel()->items.size(); ++i)
            if (wheel->Wheel()->items[i] == &item)
                changes.push_back(static_cast<int>(i));
    };
    // The address of the list serves as the key by which the same listener is found again. It must
    // be removed before the list it writes to goes out of scope.
    const auto listener = VelmoEngine::CAction<CMenuArenaWheelItem&>::Keyed(&changes, record);
    wheel->OnActiveItemChanged.AddListener(listener);
    for (int frame = 0; frame < 50; ++frame)
    {
        wheel->Wheel()->Advance(frame % 7 == 0 ? 0.5f : 1.0f / 60.0f);  // some long frames
        // Highlight and angle have to agree after every single frame, not just where the wheel
        // comes to rest.
        ASSERT_EQ(wheel->Wheel()->SegmentIndex(), Core::SegmentAt(wheel->Wheel()->EulerRotation()));
    }
    wheel->OnActiveItemChanged.RemoveListener(listener);
    ASSERT_FALSE(changes.empty());
    // Each change must lead to the next neighbour, with 5 followed by 0.
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i], (changes[i - 1] + 1) % Core::WheelSize) << "no segment is skipped";
    const int under = Core::SegmentAt(wheel->Wheel()->EulerRotation());
    EXPECT_EQ(Claim(), wheel->Wheel()->items[static_cast<size_t>(under)]->Multiplier());
}

TEST(ArenaWheelLayoutTest, AWheelLayoutWithoutSixSegmentsStopsStartUpNamingItsFileAndNode)
{
    RegisterInterfaceLayoutComponents();
    constexpr const char* kFile = "Layouts/Menus/ArenaWheel.json";
    // Starting from the shipped text leaves the segment removed below as the only difference.
    const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(kFile);
    ASSERT_TRUE(text);
    nlohmann::json layout = nlohmann::json::parse(*text);
    nlohmann::json* core = nullptr;
    // The pointer leads into the parsed layout itself, so erasing an item through it changes what
    // is registered afterwards.
    for (nlohmann::json& child : layout["root"]["children"])
        if (child["name"] == "Wheel")
            core = &child["components"][0];
    ASSERT_NE(core, nullptr);
    ASSERT_EQ((*core)["type"], "CMenuArenaWheelCore");
    (*core)["items"].erase((*core)["items"].size() - 1);
    // A returned text means the layout was refused. It has to name the file, the path of the node
    // and the broken rule, so that the author of a layout can find the place.
    const std::optional<std::string> error = VelmoEngine::CLayoutLibrary::Register(kFile, layout.dump());
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("ArenaWheel.json"), std::string::npos) << *error;
    EXPECT_NE(error->find("MenuArenaWheel/Wheel"), std::string::npos) << *error;
    EXPECT_NE(error->find("\"items\" must list the wheel's 6 segments"), std::string::npos) << *error;
    UnregisterInterfaceLayoutComponents();
}
}  // namespace
}  // namespace PexoraTest
