/*
 * Keeps a button's images and labels in step with its enabled and interactable states. The first
 * state change, or OnBegin, walks the object tree and records each graphic with its colour and
 * material; later changes use that record to switch between the default and the disabled look.
 * Pointer events go to the base class first, then primary presses update the button's own flag and
 * callback.
 */
#include "engine/presentation/widgets/button.h"

#include "engine/foundation/core/extension.h"

namespace VelmoEngine
{
void CButton::SetIgnoreObjOnDisable(const std::vector<Platform::CObject*>& objects)
{
    // Replaces the earlier list. It is consulted when SetInteractable runs, so graphics already
    // recoloured stay as they are until then; SetEnabled does not look at it.
    ignoreObjOnDisable.assign(objects.begin(), objects.end());
}

void CButton::SetEnabled(bool state)
{
    RecordGraphics();
    for (const SImageData& data : imageDatas)
        CExtension::SetActiveBehaviour(data.Image.Get(), state);
    for (const STextData& data : textDatas)
        CExtension::SetActiveBehaviour(data.Text.Get(), state);
    // The qualified call reaches the component's own switch; an unqualified one would call this
    // method again without end.
    Platform::CComponent::SetEnabled(state);
    OnSetEnabled(state);
}

void CButton::SetInteractable(bool state)
{
    RecordGraphics();
    // Recorded graphics are held by handle and checked for null here, as the record is never
    // rebuilt when one goes away.
    for (const SImageData& data : imageDatas)
        if (Platform::CImage* image = data.Image.Get(); image != nullptr && !IsIgnored(image->Object()))
            ShowInteractable(*image, state, data.DefaultColor, data.DefaultMaterial);
    for (const STextData& data : textDatas)
        if (Platform::CText* text = data.Text.Get(); text != nullptr && !IsIgnored(text->Object()))
            ShowInteractable(*text, state, data.DefaultColor, data.DefaultMaterial);
    Platform::CClickable::SetInteractable(state);
    OnSetInteractable(state);
}

void CButton::ShowInteractable(Platform::CGraphic& graphic, bool state, const glm::vec4& defaultColor,
                               const Platform::CUiMaterialRef& defaultMaterial) const
{
    graphic.SetColor(state ? defaultColor : Colors().Disabled);
    graphic.SetMaterial(state ? defaultMaterial : disabledMaterial);
}

void CButton::OnPointerDown(Platform::SPointerEventData& data)
{
    Platform::CClickable::OnPointerDown(data);
    if (data.Button != Platform::kPrimaryButton)
        return;
    // Set before the callback, so IsPointerDown is already true inside it.
    isPointerDown = true;
    if (OnPointerDownAction)
        OnPointerDownAction();
}

void CButton::OnPointerUp(Platform::SPointerEventData& data)
{
    Platform::CClickable::OnPointerUp(data);
    if (data.Button == Platform::kPrimaryButton)
        isPointerDown = false;
}

void CButton::OnBegin()
{
    // Applies the current states again, which records the graphics if nothing has yet and brings
    // their look in line with the state.
    SetEnabled(Enabled());
    SetInteractable(Interactable());
}

void CButton::OnStateTransition(Platform::ESelectionState state, bool instant)
{
    Platform::CClickable::OnStateTransition(
        state == Platform::ESelectionState::Disabled ? Platform::ESelectionState::Normal : state, instant);
}

// Once only: taking them again later would record the disabled colours as the button's own.
void CButton::RecordGraphics()
{
    if (recorded)
        return;
    // Set before the walk, so the record is made once even if no graphic is found.
    recorded = true;
    RecordGraphics(Object());
}

// The graphics on active objects below the button, whether or not the button itself is shown yet.
void CButton::RecordGraphics(const Platform::CObject& object)
{
    std::vector<Platform::CImage*> images;
    object.GetComponents(images);
    for (Platform::CImage* image : images)
        imageDatas.push_back({image, image->Color(), image->Material()});
    std::vector<Platform::CText*> texts;
    object.GetComponents(texts);
    for (Platform::CText* text : texts)
        textDatas.push_back({text, text->Color(), text->Material()});
    // An inactive child is skipped with its whole subtree, and activating it later does not add
    // its graphics.
    for (const Platform::CObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            RecordGraphics(*child);
}

bool CButton::IsIgnored(const Platform::CObject& object) const
{
    // Climbs from the graphic's object to the root, so listing a panel also covers what lies below
    // it. An empty handle matches nothing, because o is never null inside the loop.
    for (const Platform::CObject* o = &object; o != nullptr; o = o->Parent())
        for (const auto& ignored : ignoreObjOnDisable)
            if (ignored.Get() == o)
                return true;
    return false;
}
}  // namespace VelmoEngine
