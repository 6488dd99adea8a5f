#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/interface/arena_offers/arena_offers.h"
#include "game/interface/ui_simple_tooltip.h"
#include "platform/object/object.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/text.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
// The arena with its offers as the game puts them there, the menus from their shipped layouts, a
// readable tooltip, a hand-set wall clock and analytics of the offers that append to the rig's log.
class ArenaOffersTest : public ::testing::Test
{
protected:
    static constexpr int64_t kStartTime = 1'000'000'000;  // [Units: s, UTC]

    // level: the player's level when the arena is set up.
    void BuildArena(int level)
    {
        Platform::CWallClock::Install(&clock);
        Platform::CObject& tooltipObject = rig.world.CreateObject("Tooltip");
        tooltipLabel = rig.world.CreateObject("Label", &tooltipObject).AddComponent<Platform::CText>();
        auto* tooltip = tooltipObject.AddComponent<Pexora::CUiSimpleTooltip>();
        tooltip->tooltipText.SetTextElement(tooltipLabel);
        tooltip->Init();
        auto& context = const_cast<Pexora::SMenuManagerContext&>(rig.menus->Context());
        context.Tooltip = tooltip;
        rig.playerData.Hooks().ShowTooltip = [tooltip](std::string_view key) { tooltip->ShowLocalized(key); };
        context.Analytics.SupportPack = [this](bool taken, bool ad) {
            rig.Log.push_back(std::string("SupportPack ") + (taken ? "taken" : "declined") +
                              (ad ? " ad" : ""));
        };
        context.Analytics.RandomAntForFree = [this](bool ad)
        { rig.Log.push_back(std::string("RandomAntForFree") + (ad ? " ad" : "")); };
        context.Analytics.BonusReward = [this](bool taken)
        { rig.Log.push_back(std::string("BonusReward ") + (taken ? "taken" : "declined")); };
        rig.Progress().SetLevel(level);
        rig.context.BuildExtensions = [this](Platform::CObject& arena)
        { Pexora::BuildArenaOffers(arena, *rig.menus, nullptr); };
        rig.Build();
        ASSERT_TRUE(rig.StepUntil([this] { return rig.menus->IsArenaOpen(); }, 60));
    }
    void TearDown() override { Platform::CWallClock::Install(nullptr); }

    template <typename T>
    T* Find() const
    {
        return rig.Arena().GetComponentInChildren<T>(true);
    }
    template <typename T>
    T* Menu(Pexora::EMenuId id) const
    {
        return rig.menus->GetMenu<T>(Pexora::ToInt(id));
    }
    bool Logged(const std::string& line) const
    {
        return std::find(rig.Log.begin(), rig.Log.end(), line) != rig.Log.end();
    }
    // Saved player units until one more does not fit.
    void FillUnits()
    {
        rig.ResetPlayerUnits();
        for (int i = 0; i < kMostUnits && rig.SavedUnits().CanAddUnit(1, false); ++i)
            rig.SavedUnits().AddUnit(Pexora::EUnit::Melee_01);
        ASSERT_FALSE(rig.SavedUnits().CanAddUnit(1, false));
    }

    static constexpr int kMostUnits = 100;
    Platform::CFakeWallClock clock{kStartTime};
    CArenaRig rig{true};
    Platform::CText* tooltipLabel = nullptr;
};
}  // namespace PexoraTest
