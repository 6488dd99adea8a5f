/*
 * Compares with a strict greater-than: priority 5 goes before 2, and equal priorities answer false
 * both ways.
 */
#include "engine/presentation/menus/popup_priority_comparer.h"

#include "engine/presentation/menus/popup_base.h"
#include "engine/presentation/menus/queued_popup.h"

namespace VelmoEngine
{
bool CPopupPriorityComparer::operator()(const SQueuedPopup& first, const SQueuedPopup& second) const
{
    return first.Popup->Priority() > second.Popup->Priority();
}
}  // namespace VelmoEngine
