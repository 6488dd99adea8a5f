/*
 * Extends the platform button so that its state also reaches the images and texts below it. The
 * first call of either setter gathers those graphics with their current colours, and later calls
 * work from the recorded lists. OnBegin runs both setters with the current values, so the graphics
 * match the button's state from the start.
 */
#include "engine/presentation/button.h"

#include "engine/foundation/extension.h"

namespace VelmoEngine
{
void CButton::SetIgnoreObjOnDisable(const std::vector<Platform::CObject*>& objects)
{
    ignoreObjOnDisable.assign(objects.begin(), objects.end());
}

void CButton::SetEnabled(bool state)
{
    RecordGraphics();
    for (const SImageData& data : imageDatas)
        CExtension::SetActiveBehaviour(data.Image.Get(), state);
    for (const STextData& data : textDatas)
        CExtension::SetActiveBehaviour(data.Text.Get(), state);
    Platform::CComponent::SetEnabled(state);
    OnSetEnabled(state);
}

void CButton::SetInteractable(bool state)
{
    RecordGraphics();
    const glm::vec4& disabled = Colors().Disabled;
    // Ignored graphics are passed over in both directions, so they keep whatever colour they have.
    // The others return to their own recorded colour, not to a shared one.
    for (const SImageData& data : imageDatas)
        if (Platform::CImage* image = data.Image.Get(); image != nullptr && !IsIgnored(image->Object()))
            image->SetColor(state ? data.DefaultColor : disabled);
    for (const STextData& data : textDatas)
        if (Platform::CText* text = data.Text.Get(); text != nullptr && !IsIgnored(text->Object()))
            text->SetColor(state ? data.DefaultColor : disabled);
    Platform::CButton::SetInteractable(state);
    OnSetInteractable(state);
}

void CButton::OnPointerDown(Platform::SPointerEventData& data)
{
    Platform::CButton::OnPointerDown(data);
    // Other buttons still reach the base class above, but they neither set the pressed flag nor
    // fire the action.
    if (data.Button != Platform::kPrimaryButton)
        return;
    isPointerDown = true;
    if (OnPointerDownAction)
        OnPointerDownAction();
}

void CButton::OnPointerUp(Platform::SPointerEventData& data)
{
    Platform::CButton::OnPointerUp(data);
    if (data.Button == Platform::kPrimaryButton)
        isPointerDown = false;
}

void CButton::OnBegin()
{
    SetEnabled(Enabled());
    SetInteractable(Interactable());
}

void CButton::OnStateTransition(Platform::ESelectionState state, bool instant)
{
    // The base class is told Normal instead of Disabled, because SetInteractable does the disabled
    // look itself and leaves ignored graphics out of it.
    Platform::CButton::OnStateTransition(
        state == Platform::ESelectionState::Disabled ? Platform::ESelectionState::Normal : state, instant);
}

// Once only: taking them again later would record the disabled colours as the button's own.
void CButton::RecordGraphics()
{
    if (recorded)
        return;
    recorded = true;
    RecordGraphics(Object());
}

// The graphics on active objects below the button, whether or not the button itself is shown yet.
void CButton::RecordGraphics(const Platform::CObject& object)
{
    std::vector<Platform::CImage*> images;
    object.GetComponents(images);
    for (Platform::CImage* image : images)
        imageDatas.push_back({image, image->Color()});
    std::vector<Platform::CText*> texts;
    object.GetComponents(texts);
    for (Platform::CText* text : texts)
        textDatas.push_back({text, text->Color()});
    // An inactive child is skipped with its whole subtree, so graphics that are inactive at
    // recording time are not in the lists later.
    for (const Platform::CObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            RecordGraphics(*child);
}

bool CButton::IsIgnored(const Platform::CObject& object) const
{
    // Walks from the object up through its parents, so listing a panel also covers everything
    // under it. The loop variable is not null inside the body, so a handle whose object is gone
    // matches nothing.
    for (const Platform::CObject* o = &object; o != nullptr; o = o->Parent())
        for (const auto& ignored : ignoreObjOnDisable)
            if (ignored.Get() == o)
                return true;
    return false;
}
}  // namespace VelmoEngine
