/*
 * Stands in for two device services on a desktop, using SDL's browser call and a message box; both
 * log SDL's error when the call fails.
 */
#include "platform/window/sdl_desktop_apps.h"

#include <SDL2/SDL.h>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"

namespace Platform
{
namespace
{
constexpr int kKeepButton = 1;
constexpr int kCancelButton = 0;
}  // namespace

bool CSdlUrlOpener::Launch(const std::string& url)
{
    // Zero means the request was handed to the system, not that the page has loaded.
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        CLog::Error(Format("Could not open the page in the browser: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

void CSdlShareSheet::Share(const SShareContent& content, std::function<void(EShareResult)> onDone)
{
    const std::string text = Format("{0}\n\n{1}\n\nThe picture is kept at {2}", content.Subject,
                                    content.Message, content.Picture.string());
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelButton, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kKeepButton, "Keep picture"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 content.Title.c_str(),
                                 text.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    // Only the keep button counts as shared. Closing the box without a button leaves -1 in
    // pressed, which falls through to cancelled.
    int pressed = kCancelButton;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
    {
        CLog::Error(Format("The share dialog could not be shown: {0}", SDL_GetError()));
        pressed = kCancelButton;
    }
    const EShareResult result = pressed == kKeepButton ? EShareResult::Shared : EShareResult::Cancelled;
    // The picture is removed before the callback runs, so a callback told Cancelled must not
    // expect the file. The box blocks, so onDone runs before Share returns.
    if (result == EShareResult::Cancelled)
        CStorage::Remove(content.Picture);
    if (onDone)
        onDone(result);
}
}  // namespace Platform
