#pragma once

namespace Pexora
{
class CAutoplayFinger;
class CAutoplayScreen;
class CMenuManager;

// The scripted player on the world map: once a visit it looks into the daily challenges through the
// main panel's tab and claims what is free to claim, goes back through the Battle tab, then presses
// the world menu's Play button.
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

    CMenuManager& menus;
    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    bool challengesVisited = false;  // on this visit of the map
};
}  // namespace Pexora
