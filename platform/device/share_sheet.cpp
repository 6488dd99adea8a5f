/*
 * Records each share request, then answers it within the same call if a callback was given.
 */
#include "platform/device/share_sheet.h"

namespace Platform
{
void CHeadlessShareSheet::Share(const SShareContent& content, std::function<void(EShareResult)> onDone)
{
    m_requests.push_back(content);
    if (onDone)
        onDone(m_answer);
}
}  // namespace Platform
