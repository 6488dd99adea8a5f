#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "platform/object/world.h"
#include "tests/common/temp_storage.h"

namespace PexoraTest
{
// Rewarded ads that wait until the test finishes or fails the one asked for.
class CFakeRewardedAds final : public Pexora::IRewardedAds
{
public:
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                   Pexora::EAdSourceRewarded source) override
    {
        Sources.push_back(source);
        finish = std::move(onFinish);
        failed = std::move(onFailed);
    }
    bool IsAdReady() const override { return Ready; }
    void Finish() { std::exchange(finish, nullptr)(); }
    void Fail() { std::exchange(failed, nullptr)(); }

    bool Ready = true;
    std::vector<Pexora::EAdSourceRewarded> Sources;

private:
    std::function<void()> finish;
    std::function<void()> failed;
};

// Game menus built from their layout files under a menu manager, with a new player's data, the
// shipped configs, fake ads and the daily challenges.
class CMenuTestRig
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Registers the layouts (paths under Layouts/ without ".json") and builds their menus.
    explicit CMenuTestRig(std::vector<std::pair<std::string, Pexora::EMenuId>> layouts, int wheelSpeed = 100);
    ~CMenuTestRig();

    void Step(int frames = 1);
    void Wait(double seconds);
    int Coins() const;
    int ChallengeProgress(Pexora::EDailyChallenge id) const;

    // The wheel's payouts as the analytics hook saw them: multiplier and ad.
    std::vector<std::pair<int, bool>> Paid;
    CTempStorage storage;
    Platform::CWorld world;
    Pexora::CSaveHandlerPexora saveHandler;
    Pexora::CPlayerDataManager playerData;
    CFakeRewardedAds ads;
    std::unique_ptr<Pexora::CDailyChallengesManager> challenges;
    Pexora::CMenuManager* menus = nullptr;

private:
    std::vector<std::string> templates;
};

const Pexora::CResources& ShippedResources();
}  // namespace PexoraTest
