#pragma once

#include <functional>

namespace Pexora
{
class CCameraController;
class CParticlesManager;
class CPlayerDataManager;
class CResources;
class ISoundPlayer;

// What the game screen and its counters use from the rest of the game; any may be missing.
struct SGameScreenServices
{
    CCameraController* Camera = nullptr;
    CPlayerDataManager* PlayerData = nullptr;
    const CResources* Resources = nullptr;
    CParticlesManager* Particles = nullptr;
    ISoundPlayer* Sounds = nullptr;
    // Opens the shop, where a tapped counter leads.
    std::function<void()> OpenShop;
};
}  // namespace Pexora
