#pragma once

#include <limits>
#include <memory>

#include "platform/ads/ad_sdk.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CClickable;
class CCanvas;
class CObject;
class CRectTransform;
class CText;

// What the player sees of the local ad service: the ad on screen as a dark full-screen panel with
// its kind, the whole seconds left and a close button, and the banner as a labelled strip at its
// edge of the screen. Both lie on a canvas above every other; the panel is a pointer target over
// the whole screen, so while an ad plays every press lands on it and nothing below hears one. Its
// owner may also show a clear processing screen below the ad, which takes the presses the same way
// while an ad is asked for and answered.
//
// It follows the service once per frame, after the frame's updates and before drawing; texts are
// set only when they change, so a playing ad costs no allocation per frame.
class CAdOverlay final : public CComponent
{
public:
    static constexpr int kSortOrder = std::numeric_limits<int>::max();
    static constexpr const char* kRewardedTitle = "Rewarded video";
    static constexpr const char* kInterstitialTitle = "Interstitial";
    static constexpr const char* kCloseLabel = "Close";
    static constexpr const char* kBannerLabel = "Advertisement";

    // Builds the overlay, hidden, below owner; its objects lie on layer (the game's interface
    // layer, so the game's pointer test counts them as interface).
    static CAdOverlay& Create(CObject& owner, std::shared_ptr<CAdSdk> sdk, int layer);

    explicit CAdOverlay(std::shared_ptr<CAdSdk> sdk) : m_sdk(std::move(sdk)) {}

    bool IsAdShown() const;
    bool IsBannerShown() const;
    // Hidden until its owner shows it.
    CObject& ProcessingScreen() { return *m_processingScreen; }
    const CText& Title() const { return *m_title; }
    const CText& Countdown() const { return *m_countdown; }
    const CClickable& CloseButton() const { return *m_closeButton; }
    const CRectTransform& BannerRect() const { return *m_bannerRect; }

protected:
    void LateTick() override;

private:
    void Build(int layer);
    void FollowAd();
    void FollowBanner();

    std::shared_ptr<CAdSdk> m_sdk;
    CHandle<CCanvas> m_canvas;
    CHandle<CObject> m_processingScreen;
    CHandle<CObject> m_adScreen;
    CHandle<CText> m_title;
    CHandle<CText> m_countdown;
    CHandle<CClickable> m_closeButton;
    CHandle<CObject> m_banner;
    CHandle<CRectTransform> m_bannerRect;
    CHandle<CText> m_bannerLabel;
    EAdSdkAd m_shownAd = EAdSdkAd::None;
    int m_shownSeconds = -1;
};
}  // namespace Platform
