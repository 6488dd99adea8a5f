#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/clickable.h"
#include "platform/ui/graphic.h"

namespace VelmoEngine
{
// Dims every graphic on and below it while not interactable, by multiplying their colours, and
// brightens them back by dividing, so colour changes made meanwhile by others survive.
class CUiButtonInteractable : public Platform::CComponent
{
public:
    // The smallest factor divided by, so a factor of 0 cannot divide by zero.
    static constexpr float kMinMod = 1e-5f;

    // Designer data.
    void SetDissabledColorMod(float value) { dissabledColorMod = value; }
    void SetDissabledAlphaMod(float value) { dissabledAlphaMod = value; }
    void SetAffectButtonInteractibility(bool value) { affectButtonInteractibility = value; }

    bool IsInteractable() const { return isInteractable; }
    // Safe before the first frame: the graphics are taken first, so they are dimmed once and restored once.
    void SetInteractable(bool state);

protected:
    void OnBegin() override { TryInit(); }

private:
    void TryInit();

    float dissabledColorMod = 0.5f;
    float dissabledAlphaMod = 1.0f;
    bool affectButtonInteractibility = true;
    std::vector<Platform::CHandle<Platform::CGraphic>> uiElements;
    Platform::CHandle<Platform::CClickable> button;
    bool isInited = false;
    bool isInteractable = true;
};
}  // namespace VelmoEngine
