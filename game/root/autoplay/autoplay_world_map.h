#pragma once

#include <array>
#include <cstddef>

namespace Pexora
{
class CAutoplayFinger;
class CAutoplayScreen;
class CMenuManager;

// The scripted player on the world map: once a visit it looks into the daily challenges and then the
// shop through the main panel's tabs and claims what is free to claim (a shop pack's ad included),
// goes back through the Battle tab, opens the upgrades tab and the treasure hunt's tray icon (when it
// shows) for the popups' takers to buy and claim there, then presses the world menu's Play button.
class CAutoplayWorldMap
{
public:
    CAutoplayWorldMap(CMenuManager& menus, CAutoplayScreen& screen, CAutoplayFinger& finger)
        : menus(menus), screen(screen), finger(finger)
    {
    }

    // Presses the next thing, if anything is to be pressed now.
    void Play();

private:
    bool TryClaimChallenge();
    bool TryClaimShopPack();

    CMenuManager& menus;
    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    // On this visit of the map.
    // The daily challenges, the shop, the upgrades and the treasure hunt.
    static constexpr size_t kPlaceCount = 4;
    std::array<bool, kPlaceCount> placesVisited{};
    size_t shopPacksTried = 0;
};
}  // namespace Pexora
