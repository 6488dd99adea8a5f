#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/presentation/widgets/ui_image.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Which sides of the rectangle a native size sets.
enum class EDimensions : int32_t
{
    None = 0,
    Width = 1,
    Height = 2,
    All = 3,
};

// An image on the same object that switches among sprites by index, optionally with a material and a
// tint per sprite.
class CMultiImageBase : public Platform::CComponent
{
public:
    // Designer data.
    void SetSprites(std::vector<uint32_t> value) { sprites = std::move(value); }
    void SetMaterials(bool switchMaterialsValue, std::vector<Platform::CUiMaterialRef> value)
    {
        switchMaterials = switchMaterialsValue;
        materials = std::move(value);
    }
    void SetTints(bool switchTintsValue, std::vector<glm::vec4> value)
    {
        switchTints = switchTintsValue;
        tints = std::move(value);
    }
    void SetNativeSizeOnSwitch(bool value, EDimensions dimensions = EDimensions::All)
    {
        setNativeSize = value;
        setNativeDimensions = dimensions;
    }

    CUiImage* UiImage() { return uiImage ? &*uiImage : nullptr; }
    int Size() const { return size; }
    int ActiveIndex() const { return activeIndex; }
    bool Visible() const { return visible; }

    // False, logged, when materials or tints are switched and there is not one per sprite.
    bool Init();
    // Shows the sprite of the index (its material, and its tint while visible, when switched).
    void SetImage(int index);
    // Sizes the rectangle to the current sprite's pixels on the chosen sides, keeping the anchors.
    void SetNativeSize();
    // Hidden makes the image fully transparent; shown gives it the tint of the index, else white.
    void SetVisible(bool state);

private:
    // False, logged, when there is nothing to show on.
    bool CheckComponents();
    void CreateWrapper();

    std::vector<uint32_t> sprites;
    bool switchMaterials = false;
    std::vector<Platform::CUiMaterialRef> materials;
    bool switchTints = false;
    std::vector<glm::vec4> tints;
    bool setNativeSize = false;
    EDimensions setNativeDimensions = EDimensions::All;
    std::optional<CUiImage> uiImage;
    bool visible = true;
    int activeIndex = 0;
    int size = 0;
};
}  // namespace VelmoEngine
