#include "platform/device/url_opener.h"

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace Platform
{
bool IUrlOpener::Open(std::string_view url)
{
    if (!url.starts_with("https://") || !IsWebUrl(url))
    {
        // The address is not logged: it may hold anything.
        CLog::Warning("Refused to open a page: only https addresses are opened");
        return false;
    }
    return Launch(std::string(url));
}

bool CHeadlessUrlOpener::Launch(const std::string& url)
{
    m_opened.push_back(url);
    return true;
}
}  // namespace Platform
