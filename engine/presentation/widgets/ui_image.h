#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/presentation/widgets/ui_graphic_base.h"
#include "platform/ui/image.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace VelmoEngine
{
// Wraps one image and writes its sprite, material, fill and colour only when they really change.
class CUiImage : public CUiGraphicBase
{
public:
    // Fills this close to 0 are written as 0.
    static constexpr float kZeroFill = 1e-6f;

    CUiImage() = default;
    explicit CUiImage(Platform::CImage* target) { Init(target); }

    Platform::CImage* Image() const { return image.Get(); }
    const glm::vec4& Color() const { return currentColor; }
    const glm::vec4& DefaultColor() const { return defaultColor; }
    void SetDefaultColor(const glm::vec4& color) { defaultColor = color; }
    float FillAmount() const { return fillAmount; }
    uint32_t Sprite() const { return currentSprite; }
    const Platform::CUiMaterialRef& Material() const { return currentMaterial; }

    // Binds to the image (null keeps the current one) and takes its colour, fill, sprite and material.
    void Init(Platform::CImage* target);
    void SetSprite(uint32_t sprite);
    void SetMaterial(const Platform::CUiMaterialRef& material);
    // Enables or disables the image component.
    void SetActive(bool state);
    void SetFill(float fill);
    void SetColor(const glm::vec4& color);
    // Without alpha, only the RGB counts and the cached alpha is kept.
    void SetColor(const glm::vec4& color, bool pSetAlpha);

private:
    void WriteColor(const glm::vec4& color);

    Platform::CHandle<Platform::CImage> image;
    glm::vec4 currentColor{1.0f};
    glm::vec4 defaultColor{1.0f};
    float fillAmount = 1.0f;
    uint32_t currentSprite = Platform::kNoSprite;
    Platform::CUiMaterialRef currentMaterial;
};
}  // namespace VelmoEngine
