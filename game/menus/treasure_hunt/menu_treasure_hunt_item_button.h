#pragma once

#include <glm/glm.hpp>

#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/clickable.h"

namespace Platform
{
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuTreasureHuntItem;

// A cart's claim button: FREE, or CLAIM beside an ad mark for a cart that needs a rewarded ad; only the
// next cart of the chain can be pressed.
class CMenuTreasureHuntItemButton final : public Platform::CComponent
{
public:
    static constexpr float kDisabledAlpha = 0.6f;

    // Designer data.
    Platform::CClickable* button = nullptr;
    VelmoEngine::CUiImage adIcon;
    VelmoEngine::CUiText text;

    void Init(CMenuTreasureHuntItem& owner);
    void Repaint(bool isInteractable, bool watchAd);
    void OnClick();

    bool IsInteractable() const;

protected:
    void OnTeardown() override;

private:
    void SetInteractable(bool state);

    CMenuTreasureHuntItem* item = nullptr;
    Platform::CRectTransform* textRect = nullptr;
    glm::vec2 defaultTextAnchoredPosition{0.0f};
    glm::vec2 defaultTextSizeDelta{0.0f};
    Platform::CHandle<Platform::CClickable> buttonHandle;
    int clickListener = -1;
};
}  // namespace Pexora
