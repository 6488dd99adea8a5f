/*
 * Mirrors an image's sprite, material, fill and colour in cached copies, which the setters compare
 * against before writing. Init fills the copies; later changes made directly on the image are not
 * noticed, so setting a value equal to the copy leaves them standing. The copies are updated even
 * when the image is gone.
 */
#include "engine/presentation/widgets/ui_image.h"

#include "engine/foundation/core/extension.h"

namespace VelmoEngine
{
void CUiImage::Init(Platform::CImage* target)
{
    if (target != nullptr)
        image = target;
    // With a null target this is the image bound earlier, whose current values are then read
    // again.
    Platform::CImage* bound = image.Get();
    if (bound == nullptr)
        return;
    BaseInit(*bound);
    currentColor = defaultColor = bound->Color();
    fillAmount = bound->FillAmount();
    currentSprite = bound->Sprite();
    currentMaterial = bound->Material();
}

void CUiImage::SetMaterial(const Platform::CUiMaterialRef& material)
{
    if (material == currentMaterial)
        return;
    currentMaterial = material;
    if (Platform::CImage* bound = image.Get())
        bound->SetMaterial(material);
}

void CUiImage::SetSprite(uint32_t sprite)
{
    if (sprite == currentSprite)
        return;
    currentSprite = sprite;
    if (Platform::CImage* bound = image.Get())
        bound->SetSprite(sprite);
}

void CUiImage::SetActive(bool state)
{
    CExtension::SetActiveBehaviour(image.Get(), state);
}

void CUiImage::SetFill(float fill)
{
    // Snapped before the comparison, so 5e-7 counts as exactly 0.
    if (-kZeroFill < fill && fill < kZeroFill)
        fill = 0.0f;
    if (IsFloatEqual(fill, fillAmount))
        return;
    fillAmount = fill;
    if (Platform::CImage* bound = image.Get())
        bound->SetFillAmount(fill);
}

// Writes without comparing, so it also replaces a colour that was changed directly on the image.
void CUiImage::SetColor(const glm::vec4& color)
{
    WriteColor(color);
}

void CUiImage::SetColor(const glm::vec4& color, bool pSetAlpha)
{
    if (const std::optional<glm::vec4> written = ColorToWrite(currentColor, color, pSetAlpha))
        WriteColor(*written);
}

void CUiImage::WriteColor(const glm::vec4& color)
{
    currentColor = color;
    if (Platform::CImage* bound = image.Get())
        bound->SetColor(color);
}
}  // namespace VelmoEngine
