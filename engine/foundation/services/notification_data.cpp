/*
 * Builds the one-line log text of a notification; the extended kind appends its layout and sound
 * names to the base text.
 */
#include "engine/foundation/services/notification_data.h"

namespace VelmoEngine
{
std::string CNotificationData::ToString() const
{
    return "Title: " + Title + ", Text: " + Text;
}

std::string CNotificationDataExtended::ToString() const
{
    return CNotificationData::ToString() + ", LayoutName: " + LayoutName + ", SoundName: " + SoundName;
}
}  // namespace VelmoEngine
