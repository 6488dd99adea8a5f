#pragma once

#include <string>

namespace VelmoEngine
{
// The content of one local notification; each provider takes its own kind.
class CNotificationData
{
public:
    CNotificationData() = default;
    CNotificationData(std::string title, std::string text) : Title(std::move(title)), Text(std::move(text)) {}
    virtual ~CNotificationData() = default;

    // For the logs.
    virtual std::string ToString() const;

    std::string Title;
    std::string Text;
};

// For the Android notification centre.
class CNotificationDataNative : public CNotificationData
{
public:
    CNotificationDataNative() = default;
    CNotificationDataNative(std::string title, std::string text, std::string largeIcon)
        : CNotificationData(std::move(title), std::move(text)), LargeIcon(std::move(largeIcon))
    {
    }

    std::string LargeIcon;  // name of the large icon; empty for none
};

// For the second scheduler, which draws the notification with a native layout and plays a sound.
class CNotificationDataExtended : public CNotificationData
{
public:
    CNotificationDataExtended() = default;
    CNotificationDataExtended(std::string title, std::string text, std::string layoutName,
                              std::string soundName)
        : CNotificationData(std::move(title), std::move(text)),
          LayoutName(std::move(layoutName)),
          SoundName(std::move(soundName))
    {
    }

    std::string ToString() const override;

    std::string LayoutName;
    std::string SoundName;
};
}  // namespace VelmoEngine
