#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "platform/object/life_token.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace VelmoEngine
{
// Base of the caching wrappers: the object and rectangle of the wrapped interface element.
class CUiGraphicBase
{
public:
    static constexpr float kEpsilon = 1e-5f;

    // Null once the element's object is gone.
    Platform::CObject* GameObject() const { return gObject.Get(); }
    Platform::CRectTransform* RectTransform() const { return rectTransform.Get(); }

    // Red, green and blue each differ by less than kEpsilon; alpha is not compared.
    static bool IsRGBEqual(const glm::vec4& a, const glm::vec4& b);
    static bool IsFloatEqual(float a, float b);

protected:
    // The colour SetColor(color, pSetAlpha) writes over the cached one, or none when nothing changes:
    // without alpha only the RGB counts and the cached alpha is kept.
    static std::optional<glm::vec4> ColorToWrite(const glm::vec4& cached, const glm::vec4& color,
                                                 bool pSetAlpha);
    void BaseInit(const Platform::CComponent& component);

private:
    Platform::CHandle<Platform::CObject> gObject;
    Platform::CHandle<Platform::CRectTransform> rectTransform;
};
}  // namespace VelmoEngine
