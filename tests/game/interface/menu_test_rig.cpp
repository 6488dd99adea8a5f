/*
 * Assembles a working menu environment for tests: shipped configs, freshly loaded player data, one
 * known daily challenge and the requested menus built from their layout files. The constructor
 * runs in a fixed order: language and component types, player data, challenges, then layouts, and
 * last the manager's Init, which receives pointers to all of it. Those pointers lead into the rig
 * itself, so the menus must not be used after it is gone. The remaining methods move time on and
 * read results back out of the player data.
 */
#include "tests/game/interface/menu_test_rig.h"

#include <gtest/gtest.h>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/interface_layout_components.h"
#include "game/model/player_data/player_data_challenges.h"
#include "game/model/systems/time.h"
#include "platform/object/templates.h"

namespace PexoraTest
{
using namespace Pexora;

constexpr int64_t kChallengesDaySeconds = 24 * 60 * 60;

// Loaded on the first call and shared by all later ones. The outcome is kept too, so a failed load
// is reported in every test that asks, not just the first.
const CResources& ShippedResources()
{
    static CResources resources;
    static const bool loaded = resources.Init().IsOk();
    EXPECT_TRUE(loaded);
    return resources;
}

// Members are built in the order the class declares them, so saveHandler is ready before
// playerData takes it.
CMenuTestRig::CMenuTestRig(std::vector<std::pair<std::string, EMenuId>> layouts, int wheelSpeed)
    : playerData(saveHandler, ShippedResources())
{
    VelmoEngine::CTranslation::Instance()->SetLanguage("en");
    RegisterInterfaceLayoutComponents();
    playerData.Load();
    // The wheel's challenge among today's, so a paid ad shows in its progress.
    CPlayerDataChallengesSerialized today;
    today.DailyChallenges = {{EDailyChallenge::LuckyWheelReward, false, false, 0}};
    // A full day ahead of now, so the list does not run out during a test.
    today.NextReset = CTime::GetTime() + kChallengesDaySeconds;
    playerData.Challenges().Deserialize(today);
    challenges = std::make_unique<CDailyChallengesManager>(
        playerData, ShippedResources().DailyChallenges(),
        *world.CreateObject("Challenges").AddComponent<Platform::CComponent>());
    menus = world.CreateObject("MenuManager").AddComponent<CMenuManager>();
    for (const auto& [path, id] : layouts)
    {
        const std::string file = std::string("Layouts/") + path + ".json";
        const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(file);
        // EXPECT and ADD_FAILURE are used because ASSERT returns from the function, which a
        // constructor does not allow; a bad layout is reported and the loop goes on.
        EXPECT_TRUE(text) << file;
        if (const auto error = VelmoEngine::CLayoutLibrary::Register(file, text.value_or("")))
            ADD_FAILURE() << *error;
        // Remembered so that the destructor can take exactly these templates out of the global
        // registry.
        templates.push_back(path);
        menus->menusPrefabs.push_back({path, ToInt(id)});
    }
    menus->Init({.PlayerData = &playerData,
                 .Resources = &ShippedResources(),
                 .Challenges = challenges.get(),
                 .Ads = &ads,
                 .ArenaWheelSpeed = wheelSpeed,
                 .ArenaWheelPaid = [this](int multiplier, bool ad) { Paid.emplace_back(multiplier, ad); }});
}

CMenuTestRig::~CMenuTestRig()
{
    for (const std::string& path : templates)
        Platform::CTemplateRegistry::Unregister(path);
    UnregisterInterfaceLayoutComponents();
}

void CMenuTestRig::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        world.Step(kFrameSeconds);
}

void CMenuTestRig::Wait(double seconds)
{
    // Part frames round up: Wait(0.02) takes two steps of 1/60 s. The slack keeps rounding in the
    // sum from adding a step, so Wait(1.0) takes 60.
    for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds)
        world.Step(kFrameSeconds);
}

int CMenuTestRig::Coins() const
{
    return playerData.Currency().GetCurrency(ECurrency::SoftCurrency).Value;
}

int CMenuTestRig::ChallengeProgress(EDailyChallenge id) const
{
    for (const CDailyChallenge& challenge : playerData.Challenges().DailyChallenges())
        if (challenge.Id() == id)
            return challenge.CurrentProgress();
    // Tells a challenge that is not in today's list from one whose progress is 0.
    return -1;
}
}  // namespace PexoraTest
