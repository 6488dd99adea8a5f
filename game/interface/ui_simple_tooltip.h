#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvas;
class CCanvasGroup;
class CLayoutGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
// The single tooltip that reports refused actions: a box that fades in, rises, stays and fades out,
// in real time so a paused game still shows it.
class CUiSimpleTooltip : public Platform::CComponent
{
public:
    // How far the box rises while shown. [Units: canvas units]
    static constexpr float kRiseHeight = 50.0f;

    // Designer data. [Units: s]
    float fadeInOutDuration = 0.4f;
    float stayDuration = 2.0f;
    // Designer data: the nodes it drives, bound from the layout; any may be missing.
    VelmoEngine::CUiText tooltipText;
    Platform::CRectTransform* holder = nullptr;
    Platform::CCanvasGroup* holderCanvasGroup = nullptr;
    Platform::CLayoutGroup* holderLayoutGroup = nullptr;

    void Init();
    // Restarts the whole sequence with the new text.
    void Show(std::string_view content);
    // Shows the translation of the key filled with args.
    void ShowLocalized(std::string_view key, const std::vector<std::string>& args = {});
    // Recomputes TotalDuration after the designer values changed.
    void OnValidate() { totalDuration = stayDuration + 2.0f * fadeInOutDuration; }
    float TotalDuration() const { return totalDuration; }

protected:
    // Returning to the game jumps the running fades to their end, so the box does not linger.
    void OnAppFocus(bool focused) override;

private:
    void KillTweens();
    void SetShown(bool state);

    float totalDuration = 2.8f;
    Platform::CCanvas* canvas = nullptr;
};
}  // namespace Pexora
