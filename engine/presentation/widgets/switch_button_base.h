#pragma once

#include <string>
#include <vector>

#include "engine/foundation/localisation/translation.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/clickable.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// An option switcher: previous and next buttons step through the options with wrap-around and a label
// shows the translated name of the current one.
//
// The buttons are wired at its first frame, once the designer data is in place.
class CSwitchButtonBase : public Platform::CComponent
{
public:
    // Designer data.
    void SetButtons(Platform::CClickable* previous, Platform::CClickable* next);
    void SetCurrentComponentText(Platform::CText* text) { currentComponentText = text; }
    void SetComponentTextKeys(std::vector<std::string> keys) { componentTextKeys = std::move(keys); }

    int OptionsCount() const { return optionsCount; }
    int CurrentComponentIndex() const { return currentComponentIndex; }

    void Previous();
    void Next();
    // Any index is brought into 0..OptionsCount() - 1; nothing happens without options.
    void UpdateComponent(int index);

protected:
    void OnBegin() override;
    void OnTeardown() override;

    // How many options there are; the keys' count here.
    virtual int CountOptions() const { return static_cast<int>(componentTextKeys.size()); }
    virtual void RefreshComponent() {}

private:
    void ShowCurrent();
    void ShowText();
    void OnLanguageChanged(CTranslation& translation);

    Platform::CHandle<Platform::CClickable> previousButton;
    Platform::CHandle<Platform::CClickable> nextButton;
    Platform::CHandle<Platform::CText> currentComponentText;
    std::vector<std::string> componentTextKeys;
    int optionsCount = 0;
    int currentComponentIndex = 0;
    int previousListener = 0;
    int nextListener = 0;
    bool listensToLanguage = false;
};
}  // namespace VelmoEngine
