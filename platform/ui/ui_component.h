#pragma once

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Platform
{
// Base of the interface components: each lives beside a rectangle, made for it when missing.
// A derived class that overrides OnCreate calls this one's first.
class CUiComponent : public CComponent
{
public:
    // Null only once the rectangle itself was destroyed.
    CRectTransform* RectTransform() const { return m_rect.Get(); }

protected:
    void OnCreate() override { m_rect = &CRectTransform::Of(Object()); }

    // Takes the rectangle's slot of this kind; a second component of the kind on one object is
    // refused (logged) and stays out of the interface walk.
    template <typename T>
    void Claim(T* SUiSlots::*slot, T* self)
    {
        T*& holder = RectTransform()->Slots().*slot;
        if (holder == nullptr)
            holder = self;
        else
            CLog::Error(Format("Interface: {0} has a {1} already; the second one is ignored", Object().Name(),
                               ShortTypeName<T>()),
                        &Object());
    }
    // For destructors; the rectangle may be gone already.
    template <typename T>
    void Release(T* SUiSlots::*slot, T* self)
    {
        if (CRectTransform* rect = RectTransform(); rect != nullptr && rect->Slots().*slot == self)
            rect->Slots().*slot = nullptr;
    }

private:
    CHandle<CRectTransform> m_rect;
};
}  // namespace Platform
