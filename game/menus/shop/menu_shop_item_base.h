#pragma once

#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CLayoutElement;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuShop;

// One entry of the shop's list. A hidden entry takes no room in the list.
class CMenuShopItemBase : public Platform::CComponent
{
public:
    virtual void Init(CMenuShop& parentMenu);
    virtual void Repaint() {}
    void SetActive(bool state);

    bool IsActive() const { return active; }
    Platform::CRectTransform* RectTransform() const { return rectTransform; }

protected:
    CMenuShopItemBase() = default;

private:
    Platform::CRectTransform* rectTransform = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
    Platform::CLayoutElement* layoutElement = nullptr;
    bool active = false;
};
}  // namespace Pexora
