/*
 * Keeps a label in step with the language. It subscribes while active, and the first begin, each
 * activation and the event all end in OnLanguageChanged, which looks the key up and hands the text
 * to SetText.
 */
#include "engine/foundation/localisation/text_mesh_translation_base.h"

namespace VelmoEngine
{
void CTextMeshTranslationBase::OnCreate()
{
    translation = CTranslation::Instance();
}

void CTextMeshTranslationBase::OnBegin()
{
    Refresh();
}

void CTextMeshTranslationBase::OnActivate()
{
    if (!CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.AddListener(
            {this, &CTextMeshTranslationBase::OnLanguageChanged});
    // The language may have changed while the label was not listening.
    Refresh();
}

void CTextMeshTranslationBase::OnDeactivate()
{
    // A freshly built action removes the old one because actions compare by target and method.
    if (!CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.RemoveListener(
            {this, &CTextMeshTranslationBase::OnLanguageChanged});
}

void CTextMeshTranslationBase::OnTeardown()
{
    translation.Reset();
}

// A label whose singleton is gone keeps its text instead of reading from nothing.
void CTextMeshTranslationBase::Refresh()
{
    if (CTranslation* live = translation.Get())
        OnLanguageChanged(*live);
}

void CTextMeshTranslationBase::OnLanguageChanged(CTranslation& source)
{
    // Cleared before the lookup, so a label without a text keeps its old text but not the old
    // modifier.
    showModifier = {};
    if (key.empty())
        Platform::CLog::Error("Object " + Name() + " has empty localization key !!", &Object());
    const std::optional<std::string> text = source.GetText(key);
    if (!text || text->empty())
        return;
    showModifier = source.GetTextShowModifier(key).value_or(CTranslation::ShowModifier{});
    SetText(*text);
}
}  // namespace VelmoEngine
