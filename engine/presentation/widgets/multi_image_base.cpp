/*
 * Shows one sprite of a list on an image, with an optional material and tint per sprite. Init
 * creates the image wrapper and checks that the lists match in length; SetImage then picks an
 * entry by index, and SetVisible shows or hides the image through its colour. The active index and
 * the visible flag are shared, so a sprite chosen while hidden gets its tint when shown again.
 */
#include "engine/presentation/widgets/multi_image_base.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/ui_system.h"

namespace VelmoEngine
{
bool CMultiImageBase::Init()
{
    CreateWrapper();
    // Set before the checks, so the size and the wrapper are in place even when Init returns
    // false.
    size = static_cast<int>(sprites.size());
    if (switchMaterials && materials.size() != sprites.size())
    {
        Platform::CLog::Error("There must be one material for each sprite", &Object());
        return false;
    }
    if (switchTints && tints.size() != sprites.size())
    {
        Platform::CLog::Error("There must be one color for each sprite", &Object());
        return false;
    }
    return true;
}

void CMultiImageBase::SetImage(int index)
{
    if (!CheckComponents())
        return;
    if (index < 0 || index >= static_cast<int>(sprites.size()))
    {
        Platform::CLog::Error(Platform::Format("MultiImage {0} has no sprite {1}", Name(), index), &Object());
        return;
    }
    activeIndex = index;
    uiImage->SetSprite(sprites[static_cast<size_t>(index)]);
    // The index is checked against this list too, since a failed Init does not stop SetImage from
    // running with a shorter one.
    if (switchMaterials && static_cast<size_t>(index) < materials.size())
        uiImage->SetMaterial(materials[static_cast<size_t>(index)]);
    // Skipped while hidden, as writing a tint would bring the image back into view.
    if (switchTints && visible && static_cast<size_t>(index) < tints.size())
        uiImage->SetColor(tints[static_cast<size_t>(index)]);
    if (setNativeSize)
        SetNativeSize();
}

void CMultiImageBase::SetNativeSize()
{
    const Platform::CUiSystem* system = Platform::CUiSystem::Current();
    Platform::CRectTransform* rect = GetComponent<Platform::CRectTransform>();
    if (system == nullptr || rect == nullptr || !uiImage)
        return;
    const Platform::SSprite* sprite = system->Resources().Sprites().Find(uiImage->Sprite());
    if (sprite == nullptr)
        return;
    // Starts from the current size so that an axis not chosen keeps its value: a 64 by 32 sprite
    // on a 100 by 100 rect with Width gives 64 by 100.
    glm::vec2 size2d = rect->Size();
    if (setNativeDimensions == EDimensions::Width || setNativeDimensions == EDimensions::All)
        size2d.x = static_cast<float>(sprite->Size.x);
    if (setNativeDimensions == EDimensions::Height || setNativeDimensions == EDimensions::All)
        size2d.y = static_cast<float>(sprite->Size.y);
    rect->SetSize(size2d);
}

void CMultiImageBase::SetVisible(bool state)
{
    visible = state;
    if (!uiImage)
        CreateWrapper();
    glm::vec4 color{0.0f};
    // Falls back to white when tints are off or the index has no tint; a negative index becomes a
    // huge unsigned one and takes the same path.
    if (state)
        color = switchTints && static_cast<size_t>(activeIndex) < tints.size()
                    ? tints[static_cast<size_t>(activeIndex)]
                    : glm::vec4(1.0f);
    uiImage->SetColor(color, true);
}

bool CMultiImageBase::CheckComponents()
{
    if (IsDestroyed())
    {
        Platform::CLog::Error("MultiImage is null");
        return false;
    }
    if (!uiImage)
        CreateWrapper();
    if (uiImage->Image() == nullptr)
    {
        Platform::CLog::Error("Missing component: Image", &Object());
        return false;
    }
    return true;
}

void CMultiImageBase::CreateWrapper()
{
    // The component may be absent, which is why CheckComponents tests the wrapped image as well as
    // the wrapper.
    uiImage.emplace(GetComponent<Platform::CImage>());
}
}  // namespace VelmoEngine
