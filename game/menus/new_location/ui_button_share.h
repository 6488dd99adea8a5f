#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/share_sheet.h"
#include "platform/object/component.h"
#include "platform/routines/routine.h"

namespace Pexora
{
class COnClickActionButton;
struct SMenuManagerContext;

// Captures the screen and hands the picture with a text to the device's share sheet, then waits until
// the game has the focus again and reports whether the player shared it.
class CUiButtonShare : public Platform::CComponent
{
public:
    static constexpr const char* FileName = "ScreenshotShare.png";
    static constexpr const char* kMessagePrefix = "Play Pexora for FREE: ";
    static constexpr double kCaptureSettleSeconds = 0.5;

    // Designer data, bound from the layout.
    COnClickActionButton* button = nullptr;

    // context gives the screen capture, the share sheet and the store page; onComplete hears whether a
    // share happened.
    void Init(const SMenuManagerContext* context, std::string title, std::string subject,
              std::function<void()> onButtonClick, std::function<void(bool shared)> onComplete);
    bool IsSharing() const { return shareCoroutine.Valid(); }
    const std::string& Message() const { return message; }
    void OnClick();

protected:
    void OnAppFocus(bool focused) override;

private:
    Platform::CRoutine Share();
    void Finish();

    const SMenuManagerContext* context = nullptr;
    Platform::CRoutineHandle shareCoroutine;
    std::shared_ptr<Platform::EShareResult> answer;  // of the running share
    std::function<void()> onButtonClick;
    std::function<void(bool shared)> onComplete;
    std::string title;
    std::string subject;
    std::string message;
    bool isFocus = true;
    bool bound = false;
};
}  // namespace Pexora
