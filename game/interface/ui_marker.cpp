#include "game/interface/ui_marker.h"

#include "engine/foundation/core/extension.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

void CUiMarker::PoolInit()
{
    defaultParent = Object().Parent();
    number.Init();
    bgImage.Init(nullptr);
}

void CUiMarker::Set(Platform::CObject& parent, std::function<int()> func, EMarkerType type,
                    EMarkerColor color, bool maskable)
{
    valueFunc = std::move(func);
    markerType = type;
    Object().SetParent(&parent, false);
    if (Platform::CImage* image = bgImage.Image())
    {
        image->SetMaskable(maskable);
        // Off and on again, so the masks above pick the change up.
        image->SetEnabled(false);
        image->SetEnabled(true);
    }
    bgImage.SetColor(color == EMarkerColor::Red ? kRed : kGreen);
}

void CUiMarker::Tick()
{
    if (!valueFunc)
        return;
    const int value = valueFunc();
    const bool shown = value > 0;
    if (markerType == EMarkerType::Number)
        number.SetValue(value);
    else
        number.SetValue(kExclamationMark);
    // After the value, since hiding empties the label but keeps the text to show again.
    number.SetActive(shown);
    bgImage.SetActive(shown);
}

void CUiMarker::Enable()
{
    VelmoEngine::CExtension::SetActiveObject(&Object(), true);
}

void CUiMarker::Disable(std::function<void()> onComplete)
{
    Object().SetParent(defaultParent, false);
    VelmoEngine::CExtension::SetActiveObject(&Object(), false);
    valueFunc = nullptr;
    if (onComplete)
        onComplete();
}
}  // namespace Pexora
