/*
 * Draws the local ad service: it builds a canvas with a banner strip, a press-blocking processing
 * screen and an ad panel, all hidden, then copies the service's state onto the banner and the
 * panel every frame. The overlay decides nothing about an ad; it reads the service through the
 * shared m_sdk, and the close button only calls the service's Close, whose effect LateTick then
 * picks up. Make one through Create, since that runs Build, and LateTick relies on the objects
 * Build made.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/device/device.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Platform
{
namespace
{
constexpr glm::vec4 kProcessingColor{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPanelColor{0.05f, 0.05f, 0.08f, 0.96f};
constexpr glm::vec4 kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kCountdownColor{0.75f, 0.75f, 0.8f, 1.0f};
constexpr glm::vec4 kCloseColor{0.9f, 0.9f, 0.92f, 1.0f};
constexpr glm::vec4 kCloseLabelColor{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kBannerColor{0.98f, 0.83f, 0.25f, 1.0f};
constexpr glm::vec4 kBannerLabelColor{0.2f, 0.15f, 0.05f, 1.0f};

// [Units: canvas units]
constexpr float kTitleFontSize = 80.0f;
constexpr float kCountdownFontSize = 64.0f;
constexpr float kCloseFontSize = 52.0f;
constexpr glm::vec2 kCloseSize{260.0f, 120.0f};
constexpr glm::vec2 kCloseMargin{40.0f, 40.0f};
constexpr float kBannerLabelShare = 0.6f;  // of the strip's height

CObject& MakeChild(CObject& parent, const char* name, int layer)
{
    CObject& child = parent.World().CreateObject(name, &parent);
    child.SetLayer(layer);
    return child;
}

// Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
// parent and let it follow the parent's size.
void Stretch(CRectTransform& rect)
{
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
}

// A full-width line of text at height y above the centre.
CText& MakeLabel(CObject& parent, const char* name, int layer, float y, float fontSize,
                 const glm::vec4& color)
{
    CText& text = *MakeChild(parent, name, layer).AddComponent<CText>();
    CRectTransform& rect = *text.RectTransform();
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // With the anchors at both sides, width 0 means the parent's full width. The height is one and
    // a half times the font size: 80 gives 120, which at height 160 stays clear of the 96 high
    // countdown at 0.
    rect.SetSizeDelta({0.0f, fontSize * 1.5f});
    rect.SetAnchoredPosition({0.0f, y});
    text.SetFontSize(fontSize);
    text.SetAlignment(EAlignment::MiddleCenter);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}
}  // namespace

CAdOverlay& CAdOverlay::Create(CObject& owner, std::shared_ptr<CAdSdk> sdk, int layer)
{
    CObject& object = MakeChild(owner, "AdOverlay", layer);
    CAdOverlay& overlay = *object.AddComponent<CAdOverlay>(std::move(sdk));
    overlay.Build(layer);
    return overlay;
}

void CAdOverlay::Build(int layer)
{
    CCanvas& canvas = *Object().AddComponent<CCanvas>();
    canvas.SetSortOrder(kSortOrder);
    m_canvas = &canvas;

    // The banner first, so a full-screen ad covers it.
    CObject& banner = MakeChild(Object(), "Banner", layer);
    CImage& strip = *banner.AddComponent<CImage>();
    strip.SetColor(kBannerColor);
    m_bannerRect = strip.RectTransform();
    // No font size is set here: FollowBanner derives it from the strip's height.
    CText& bannerLabel = *MakeChild(banner, "Label", layer).AddComponent<CText>();
    Stretch(*bannerLabel.RectTransform());
    bannerLabel.SetAlignment(EAlignment::MiddleCenter);
    bannerLabel.SetColor(kBannerLabelColor);
    bannerLabel.SetRaycastTarget(false);
    bannerLabel.SetText(kBannerLabel);
    m_bannerLabel = &bannerLabel;
    m_banner = &banner;
    banner.SetActive(false);

    // Created between the banner and the ad panel, so it covers the first and is covered by the
    // second.
    CObject& processing = MakeChild(Object(), "Processing", layer);
    CImage& blocker = *processing.AddComponent<CImage>();
    Stretch(*blocker.RectTransform());
    blocker.SetColor(kProcessingColor);
    m_processingScreen = &processing;
    processing.SetActive(false);

    CObject& screen = MakeChild(Object(), "AdScreen", layer);
    CImage& panel = *screen.AddComponent<CImage>();
    Stretch(*panel.RectTransform());
    panel.SetColor(kPanelColor);
    m_title = &MakeLabel(screen, "Title", layer, 160.0f, kTitleFontSize, kTitleColor);
    m_countdown = &MakeLabel(screen, "Countdown", layer, 0.0f, kCountdownFontSize, kCountdownColor);

    CObject& close = MakeChild(screen, "Close", layer);
    CImage& closeImage = *close.AddComponent<CImage>();
    closeImage.SetSprite(SpriteId(EPlaceholderSprite::Button));
    closeImage.SetType(EImageType::Sliced);
    closeImage.SetColor(kCloseColor);
    CRectTransform& closeRect = *closeImage.RectTransform();
    closeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect.SetPivot({1.0f, 1.0f});
    closeRect.SetSizeDelta(kCloseSize);
    // Anchor and pivot are both the top right corner, so the negative margin moves the button 40
    // units left and 40 down from it.
    closeRect.SetAnchoredPosition(-kCloseMargin);
    CClickable& button = *close.AddComponent<CClickable>();
    // The listener holds its own shared pointer, so the service exists for as long as the listener
    // does.
    button.OnClick().AddListener([sdk = m_sdk] { sdk->Close(); });
    m_closeButton = &button;
    CText& closeLabel = *MakeChild(close, "Label", layer).AddComponent<CText>();
    Stretch(*closeLabel.RectTransform());
    closeLabel.SetFontSize(kCloseFontSize);
    closeLabel.SetAlignment(EAlignment::MiddleCenter);
    closeLabel.SetColor(kCloseLabelColor);
    closeLabel.SetRaycastTarget(false);
    closeLabel.SetText(kCloseLabel);
    m_adScreen = &screen;
    screen.SetActive(false);
}

// Also false when the panel is switched on but an object above it is inactive. It follows the
// service at LateTick, so within a frame it can lag behind ShowingAd.
bool CAdOverlay::IsAdShown() const
{
    return m_adScreen && m_adScreen->ActiveInHierarchy();
}

bool CAdOverlay::IsBannerShown() const
{
    return m_banner && m_banner->ActiveInHierarchy();
}

void CAdOverlay::LateTick()
{
    FollowAd();
    FollowBanner();
}

void CAdOverlay::FollowAd()
{
    const EAdSdkAd ad = m_sdk->ShowingAd();
    // m_shownAd starts as None, matching the hidden panel Build leaves, so nothing is switched
    // until the first ad.
    if (ad != m_shownAd)
    {
        m_shownAd = ad;
        m_adScreen->SetActive(ad != EAdSdkAd::None);
        if (ad != EAdSdkAd::None)
            m_title->SetText(ad == EAdSdkAd::Interstitial ? kInterstitialTitle : kRewardedTitle);
    }
    if (ad == EAdSdkAd::None)
        return;
    // Whole seconds, rounded up, so the last second reads 1 until the ad ends; none when the
    // service does not count (it answers at once or on its own time).
    const int seconds = static_cast<int>(std::ceil(m_sdk->RemainingSeconds()));
    // With 4.2 seconds left this is 5, with 0.3 it is 1, and 0 empties the label. The number is
    // kept between ads together with its text, so an equal number needs no new text.
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    m_countdown->SetText(seconds > 0 ? Format("{0} s", seconds) : std::string());
}

void CAdOverlay::FollowBanner()
{
    const bool shown = m_sdk->IsBannerShown();
    m_banner->SetActive(shown);
    if (!shown)
        return;
    const bool bottom = m_sdk->BannerPosition() == EAdSdkBannerPosition::Bottom;
    // 0 is the bottom edge and 1 the top; as the pivot uses the same value, the strip grows inward
    // from that edge.
    const float edge = bottom ? 0.0f : 1.0f;
    m_bannerRect->SetAnchors({0.0f, edge}, {1.0f, edge});
    m_bannerRect->SetPivot({0.5f, edge});
    m_bannerRect->SetAnchoredPosition({0.0f, 0.0f});
    // Screen points count as the banner's pixels.
    const float heightPoints = SmartBannerHeight(CDevice::Get().ScreenDpi(), m_canvas->ScreenSize().x);
    // Pixels to canvas units: 100 pixels at a scale factor of 2 give 50, and a label size of 30.
    const float height = heightPoints / m_canvas->ScaleFactor();
    m_bannerRect->SetSizeDelta({0.0f, height});
    m_bannerLabel->SetFontSize(height * kBannerLabelShare);
}
}  // namespace Platform
