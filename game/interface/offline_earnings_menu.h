#pragma once

namespace Pexora
{
// The offline-earnings popup as the world screen's tray sees it: whether earnings wait to be claimed.
class IOfflineEarningsMenu
{
public:
    virtual ~IOfflineEarningsMenu() = default;
    virtual bool IsOfflineEarningsAvailable() const = 0;
};
}  // namespace Pexora
