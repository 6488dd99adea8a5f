#pragma once

#include <optional>
#include <string>

namespace VelmoEngine
{
class CPopupBase;

// A popup waiting in the menu manager's popup queue, with the strategy to open it with.
struct SQueuedPopup
{
    std::optional<int> Strategy;
    CPopupBase* Popup = nullptr;

    std::string ToString() const;
};
}  // namespace VelmoEngine
