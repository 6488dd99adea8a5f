#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/life_token.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// An image of a button and the colour and material it had when the button took it.
struct SImageData
{
    Platform::CHandle<Platform::CImage> Image;
    glm::vec4 DefaultColor{1.0f};
    Platform::CUiMaterialRef DefaultMaterial;
};

// A label of a button and the colour and material it had when the button took it.
struct STextData
{
    Platform::CHandle<Platform::CText> Text;
    glm::vec4 DefaultColor{1.0f};
    Platform::CUiMaterialRef DefaultMaterial;
};

// A button that recolours every image and label on and below it (colour and material) while it is not
// interactable, and
// reports presses of the primary pointer button.
//
// It takes its graphics at the first of OnBegin, SetEnabled and SetInteractable, so a builder may add
// the button before or after the graphics below it, as long as it does so before it first sets a state.
class CButton : public Platform::CClickable
{
public:
    // Designer data: objects whose graphics, on or below them, are never recoloured.
    void SetIgnoreObjOnDisable(const std::vector<Platform::CObject*>& objects);
    // Designer data: the material of its graphics while not interactable; null is the default look.
    void SetDisabledMaterial(Platform::CUiMaterialRef material) { disabledMaterial = std::move(material); }
    std::function<void()> OnPointerDownAction;
    bool IsPointerDown() const { return isPointerDown; }

    const std::vector<SImageData>& ImageDatas() const { return imageDatas; }
    const std::vector<STextData>& TextDatas() const { return textDatas; }

    // Enables or disables every recorded graphic and the button itself.
    void SetEnabled(bool state);
    // Recorded colours and materials when interactable; the colour block's disabled colour and the
    // disabled material when not.
    void SetInteractable(bool state);

    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;

protected:
    void OnBegin() override;
    // The recolouring already shows the disabled state, so the base's disabled tint would show it twice.
    void OnStateTransition(Platform::ESelectionState state, bool instant) override;

    virtual void OnSetInteractable(bool /*state*/) {}
    virtual void OnSetEnabled(bool /*state*/) {}

private:
    void RecordGraphics();
    void ShowInteractable(Platform::CGraphic& graphic, bool state, const glm::vec4& defaultColor,
                          const Platform::CUiMaterialRef& defaultMaterial) const;
    void RecordGraphics(const Platform::CObject& object);
    bool IsIgnored(const Platform::CObject& object) const;

    std::vector<Platform::CHandle<Platform::CObject>> ignoreObjOnDisable;
    Platform::CUiMaterialRef disabledMaterial;
    std::vector<SImageData> imageDatas;
    std::vector<STextData> textDatas;
    bool recorded = false;
    bool isPointerDown = false;
};
}  // namespace VelmoEngine
