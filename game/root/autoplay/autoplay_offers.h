#pragma once

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CArena;
class CAutoplayFinger;
class CAutoplayScreen;

// The scripted player between battles taps the offers shown on the board, the egg of the ant for free
// and the bonus-income balloon, once each per break: their popups then give the reward.
class CAutoplayOffers
{
public:
    // After a tap the player waits this long for the offer's popup to open. [Units: s]
    static constexpr double kPopupWaitSeconds = 1.0;

    CAutoplayOffers(CAutoplayScreen& screen, CAutoplayFinger& finger) : screen(screen), finger(finger) {}

    // Taps an offer shown at game time now, or waits for the popup of one just tapped; false when
    // there is nothing left to do with the offers in this break.
    bool Play(CArena& arena, double now);
    // A battle began: the next break's offers may be tapped again.
    void OnBattleStarted() { eggTapped = balloonTapped = false; }

private:
    bool TryTap(Platform::CObject* offer, bool& tapped, double now);

    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    bool eggTapped = false;
    bool balloonTapped = false;
    double tapTime = -kPopupWaitSeconds;
};
}  // namespace Pexora
