#pragma once

#include "game/battle/pools/queue_component.h"
#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
// What every pooled floating item shares, whatever its kind enumeration: its handle, its rectangle and
// its canvas group. The item's object stays active for its whole life; only the canvas group decides
// whether it is seen.
class CUiFloatingCanvasBase : public Platform::CComponent, public IQueueComponent
{
public:
    static constexpr float kFadeSeconds = 0.3f;

    // The item's handle, unique within its manager; -1 before the manager made it.
    int Index() const { return index; }

    // Once, when the manager clones the item: keeps the handle, caches the rectangle and the canvas group
    // and hides the item at once. Overrides call it first.
    virtual void InitObject(int itemIndex);
    // Once per frame while the item is handed out.
    virtual void UpdateObject() = 0;

    Platform::CRectTransform* RectTransform() const { return rectTransform; }
    Platform::CCanvasGroup* CanvasGroup() const { return canvasGroup; }

protected:
    // Fades the item in or out; the canvas group takes pointers only once a fade-in has completed.
    void SetState(bool state);
    void KillFade() { fadeTween.Kill(); }

    Platform::CRectTransform* rectTransform = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
    Platform::CTweenHandle fadeTween;

private:
    int index = -1;
};

// A pooled floating item of one kind of TEnum.
template <typename TEnum>
class CUiFloatingCanvas : public CUiFloatingCanvasBase
{
public:
    using Kind = TEnum;
    virtual TEnum Type() const = 0;
};
}  // namespace Pexora
