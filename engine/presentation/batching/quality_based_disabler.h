#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// Keeps its objects active only while the player's graphics quality lies within a range, so costly
// decoration goes off on low settings and on again when the player raises the quality.
//
// TSettings is the player's settings section: Quality() and the event OnQualityChange with the quality.
// Its quality enumeration has None = 0 and Epic as its highest level. The game gives the component a
// source that answers the section while the game's roots exist, and null once they are gone.
template <typename TSettings>
class CQualityBasedDisabler : public Platform::CComponent
{
public:
    using EQuality = std::remove_cvref_t<decltype(std::declval<const TSettings&>().Quality())>;
    using SettingsSource = std::function<TSettings*()>;

    // Designer data.
    void SetObjects(const std::vector<Platform::CObject*>& value)
    {
        objects.assign(value.begin(), value.end());
    }
    // A maximum of None means no upper bound.
    void SetQualityRange(EQuality minimum, EQuality maximum)
    {
        minimumQualityLevel = minimum;
        maximumQualityLevel = maximum;
    }
    // Set while active, it follows the new source at once.
    void SetSettingsSource(SettingsSource source)
    {
        if (IsActiveAndEnabled())
            StopListening();
        settingsSource = std::move(source);
        if (IsActiveAndEnabled())
            StartListening();
    }

    bool IsActiveFor(EQuality quality) const
    {
        return quality >= minimumQualityLevel &&
               (maximumQualityLevel == EQuality::None || quality <= maximumQualityLevel);
    }

    void OnQualityChange(EQuality quality)
    {
        const bool state = IsActiveFor(quality);
        for (const auto& entry : objects)
        {
            Platform::CObject* object = entry.Get();
            if (object == nullptr)
            {
                Platform::CLog::Error("Na objektu " + Name() + " je null v quality disableru", &Object());
                continue;
            }
            if (object->ActiveSelf() != state)
                object->SetActive(state);
        }
    }

protected:
    void OnActivate() override { StartListening(); }
    void OnDeactivate() override { StopListening(); }
    void OnTeardown() override { StopListening(); }

private:
    TSettings* Settings() const { return settingsSource ? settingsSource() : nullptr; }
    void StartListening()
    {
        TSettings* settings = Settings();
        if (settings == nullptr)
            return;
        settings->OnQualityChange.AddListener({this, &CQualityBasedDisabler::OnQualityChange});
        OnQualityChange(settings->Quality());
    }
    // At the application's end the roots may be gone first; there is nothing left to leave then.
    void StopListening()
    {
        if (TSettings* settings = Settings())
            settings->OnQualityChange.RemoveListener({this, &CQualityBasedDisabler::OnQualityChange});
    }

    std::vector<Platform::CHandle<Platform::CObject>> objects;
    EQuality minimumQualityLevel = EQuality::None;
    EQuality maximumQualityLevel = EQuality::Epic;
    SettingsSource settingsSource;
};
}  // namespace VelmoEngine
