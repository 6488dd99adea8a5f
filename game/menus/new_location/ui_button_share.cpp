/*
 * Runs one share at a time as a coroutine: capture the screen, open the share sheet, wait for its
 * answer and for the focus, then report. The valid coroutine handle marks a share as running, and
 * the answer is held jointly by the coroutine and the sheet's callback.
 */
#include "game/menus/new_location/ui_button_share.h"

#include "engine/foundation/core/velmo_engine.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "platform/core/data_folder.h"
#include "platform/device/share_sheet.h"
#include "platform/render3d/screen_capture.h"

namespace Pexora
{
void CUiButtonShare::Init(const SMenuManagerContext* menusContext, std::string shareTitle,
                          std::string shareSubject, std::function<void()> clickCallback,
                          std::function<void(bool shared)> completeCallback)
{
    context = menusContext;
    title = std::move(shareTitle);
    subject = std::move(shareSubject);
    onButtonClick = std::move(clickCallback);
    onComplete = std::move(completeCallback);
    // Init can be called again to replace texts and callbacks; the flag keeps the click action
    // from being added a second time.
    if (button != nullptr && !bound)
    {
        bound = true;
        button->AddAction([this] { OnClick(); });
    }
}

void CUiButtonShare::OnClick()
{
    if (IsSharing())
        return;
    if (onButtonClick)
        onButtonClick();
    // Without a store address the message is the prefix alone.
    message = kMessagePrefix + VelmoEngine::CVelmoEngine::GetStoreURL({}, {}).value_or(std::string());
    shareCoroutine = StartRoutine(Share());
}

Platform::CRoutine CUiButtonShare::Share()
{
    co_await Platform::NextFrame();
    Platform::IScreenCapture* capture = context != nullptr ? context->ScreenCapture : nullptr;
    Platform::IShareSheet* sheet = context != nullptr ? context->ShareSheet : nullptr;
    const bool captured = capture != nullptr && capture->Capture(FileName);
    // Unscaled time, so the wait also ends while the game's time scale is zero.
    co_await Platform::WaitUnscaled(kCaptureSettleSeconds);
    // Shared with the sheet's callback, which may come after this button is gone.
    answer = std::make_shared<Platform::EShareResult>(Platform::EShareResult::None);
    // A failed capture or a missing sheet skips this block. The answer then stays None, which
    // Finish reports as not shared.
    if (captured && sheet != nullptr)
    {
        sheet->Share({Platform::CDataFolder::Get() / FileName, title, subject, message},
                     [pending = answer](Platform::EShareResult result) { *pending = result; });
        co_await Platform::WaitUntil([this] { return *answer != Platform::EShareResult::None; });
    }
    // The answer can arrive while the game is still in the background; OnAppFocus sets the flag
    // that lets this go on.
    co_await Platform::WaitUntil([this] { return isFocus; });
    Finish();
}

void CUiButtonShare::Finish()
{
    // Cleared before onComplete runs, so the callback already finds IsSharing false and can start
    // another share.
    shareCoroutine = {};
    const bool shared = answer != nullptr && *answer == Platform::EShareResult::Shared;
    answer.reset();
    if (onComplete)
        onComplete(shared);
}

void CUiButtonShare::OnAppFocus(bool focused)
{
    isFocus = focused;
}
}  // namespace Pexora
