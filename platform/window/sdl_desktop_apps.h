#pragma once

#include "platform/device/share_sheet.h"
#include "platform/device/url_opener.h"

namespace Platform
{
// The desktop's browser opens the page (SDL_OpenURL: no shell, no command line).
class CSdlUrlOpener final : public IUrlOpener
{
protected:
    bool Launch(const std::string& url) override;
};

// A desktop has no share sheet: a local dialog keeps the picture in the data folder (shared) or drops
// it (cancelled).
class CSdlShareSheet final : public IShareSheet
{
public:
    void Share(const SShareContent& content, std::function<void(EShareResult)> onDone) override;
};
}  // namespace Platform
