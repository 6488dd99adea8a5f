/*
 * Formats a queued popup as strategy, space and popup name; a missing strategy or null popup
 * leaves its part empty.
 */
#include "engine/presentation/menus/queued_popup.h"

#include "engine/presentation/menus/popup_base.h"
#include "platform/core/format.h"

namespace VelmoEngine
{
std::string SQueuedPopup::ToString() const
{
    return Platform::Format("{0} {1}", Strategy ? std::to_string(*Strategy) : std::string(),
                            Popup != nullptr ? Popup->Name() : std::string());
}
}  // namespace VelmoEngine
