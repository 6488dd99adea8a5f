/*
 * A derived label supplies SetText; this base handles the subscription, the lookup and the
 * modifier.
 */
#pragma once

#include <string>

#include "engine/foundation/localisation/translation.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// Base of labels that show the translation of their key and refresh when the language changes.
class CTextMeshTranslationBase : public Platform::CComponent
{
public:
    const std::string& Key() const { return key; }
    // Only stores the key: the label shows the new text at its next refresh.
    void SetKey(std::string value) { key = std::move(value); }
    bool Capitalize() const { return capitalize; }
    void SetCapitalize(bool value) { capitalize = value; }
    const CTranslation::ShowModifier& CurrentShowModifier() const { return showModifier; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnTeardown() override;

    // Receives a text that is not empty, after CurrentShowModifier has been updated for it.
    virtual void SetText(const std::string& text) = 0;
    // Runs for the event and for the label's own refreshes, so an override covers both.
    virtual void OnLanguageChanged(CTranslation& translation);

    std::string key;
    bool capitalize = false;

private:
    void Refresh();

    Platform::CHandle<CTranslation> translation;
    CTranslation::ShowModifier showModifier;
};
}  // namespace VelmoEngine
