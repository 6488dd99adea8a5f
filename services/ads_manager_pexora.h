#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// The top banner of the ads manager; it shows nothing until the ad service exists.
class CAdsBanner
{
public:
    void Init() { initialised = true; }
    bool IsInitialised() const { return initialised; }

private:
    bool initialised = false;
};

// The game's ads manager. Until the ad service exists it only records the start-up calls.
class CAdsManagerPexora : public Platform::CComponent
{
public:
    CAdsBanner banner;

    void Initialize() { initialized = true; }
    void InitializeAdProviders() { providersInitialized = true; }
    void InitInterstitial() { interstitialLoaded = true; }

    bool IsInitialized() const { return initialized; }
    bool AreProvidersInitialized() const { return providersInitialized; }
    bool IsInterstitialLoaded() const { return interstitialLoaded; }

private:
    bool initialized = false;
    bool providersInitialized = false;
    bool interstitialLoaded = false;
};
}  // namespace Pexora
