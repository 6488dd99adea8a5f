/*
 * Fits a rectangle to the screen area left free by the device and the banner. OnCreate and every
 * thirtieth frame lead to Refresh, which applies the area only when it differs from the last one
 * applied. The banner is one pointer shared by all instances, so a change reaches each at its next
 * refresh.
 */
#include "game/interface/ui_safe_area.h"

#include "game/interface/ui_banner_area.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace Pexora
{
namespace
{
// Returns the pointer by reference so the setter can write it. The banner is not owned and must be
// unset before it goes away.
const IUiBannerArea*& SharedBannerArea()
{
    static const IUiBannerArea* banner = nullptr;
    return banner;
}
}  // namespace

void CUiSafeArea::SetBannerArea(const IUiBannerArea* banner)
{
    SharedBannerArea() = banner;
}

const IUiBannerArea* CUiSafeArea::BannerArea()
{
    return SharedBannerArea();
}

void CUiSafeArea::OnCreate()
{
    canvas = Object().GetComponentInParent<Platform::CCanvas>();
    rectTransform = &Platform::CRectTransform::Of(Object());
    Refresh();
}

void CUiSafeArea::Tick()
{
    if (World().Clock().FrameCount() % kRefreshFrames == 0)
        Refresh();
}

Platform::SRect CUiSafeArea::GetSafeArea() const
{
    const Platform::CUiSystem* system = Platform::CUiSystem::Current();
    if (system == nullptr)
        return {};
    Platform::SRect area = system->Screen().SafeArea();
    const IUiBannerArea* banner = BannerArea();
    if (banner != nullptr && banner->IsBannerShown())
    {
        // The margin is in canvas units: a banner of 100 pixels at a scale of 2 takes 100 + 70 * 2
        // = 240 pixels.
        const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        // The lower-left corner stays; the top edge moves down below the banner.
        area.Max.y = std::max(area.Min.y, area.Max.y - (banner->BannerHeight() + kBannerMargin * scale));
    }
    return area;
}

void CUiSafeArea::Refresh()
{
    const Platform::SRect area = GetSafeArea();
    if (area != activeArea)
        ApplySafeArea(area);
}

void CUiSafeArea::ApplySafeArea(const Platform::SRect& rect)
{
    const Platform::CUiSystem* system = Platform::CUiSystem::Current();
    if (system == nullptr || rectTransform == nullptr)
        return;
    const glm::vec2 screen = system->Screen().Size();
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    activeArea = rect;
    // Anchors are fractions of the screen: y from 100 to 1900 on a height of 2000 gives 0.05 and
    // 0.95.
    rectTransform->SetAnchors(rect.Min / screen, rect.Max / screen);
    // The rectangle is the area itself, whatever offsets its node was given.
    rectTransform->SetAnchoredPosition(glm::vec2(0.0f));
    rectTransform->SetSizeDelta(glm::vec2(0.0f));
}
}  // namespace Pexora
