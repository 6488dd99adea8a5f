/*
 * Steps an option index with wrap-around on button clicks or direct calls, then updates the label
 * and lets a subclass refresh through RefreshComponent. OnBegin wires the clicks and the language
 * event and counts the options; OnTeardown undoes the wiring. Until OnBegin has run the count is
 * 0, so index updates do nothing.
 */
#include "engine/presentation/widgets/switch_button_base.h"

namespace VelmoEngine
{
void CSwitchButtonBase::SetButtons(Platform::CClickable* previous, Platform::CClickable* next)
{
    previousButton = previous;
    nextButton = next;
}

void CSwitchButtonBase::Previous()
{
    UpdateComponent(currentComponentIndex - 1);
}

void CSwitchButtonBase::Next()
{
    UpdateComponent(currentComponentIndex + 1);
}

void CSwitchButtonBase::UpdateComponent(int index)
{
    if (optionsCount <= 0)
        return;
    // C++ remainders keep the sign, hence the second modulo: with 3 options, index -1 gives -1,
    // then 2, and stays 2; index 3 gives 0.
    currentComponentIndex = ((index % optionsCount) + optionsCount) % optionsCount;
    ShowCurrent();
}

void CSwitchButtonBase::OnBegin()
{
    if (Platform::CClickable* previous = previousButton.Get())
        previousListener = previous->OnClick().AddListener([this] { Previous(); });
    if (Platform::CClickable* next = nextButton.Get())
        nextListener = next->OnClick().AddListener([this] { Next(); });
    if (!CTranslation::IsNull())
    {
        CTranslation::Instance()->OnLanguageChanged.AddListener(
            {this, &CSwitchButtonBase::OnLanguageChanged});
        listensToLanguage = true;
    }
    // Taken once, so options set after this do not change the wrap range.
    optionsCount = CountOptions();
}

void CSwitchButtonBase::OnTeardown()
{
    if (Platform::CClickable* previous = previousButton.Get())
        previous->OnClick().RemoveListener(previousListener);
    if (Platform::CClickable* next = nextButton.Get())
        next->OnClick().RemoveListener(nextListener);
    // The flag pairs the removal with a subscription really made; the null check covers a
    // translation instance that went away first.
    if (listensToLanguage && !CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.RemoveListener(
            {this, &CSwitchButtonBase::OnLanguageChanged});
}

void CSwitchButtonBase::ShowCurrent()
{
    ShowText();
    RefreshComponent();
}

void CSwitchButtonBase::ShowText()
{
    Platform::CText* text = currentComponentText.Get();
    // A subclass may count something other than keys, so a valid option index can still lie past
    // the key list; the label then stays as it is.
    if (text == nullptr || CTranslation::IsNull() || currentComponentIndex < 0 ||
        currentComponentIndex >= static_cast<int>(componentTextKeys.size()))
        return;
    // A missing translation leaves the label as it is.
    const std::optional<std::string> translated =
        CTranslation::Instance()->GetText(componentTextKeys[static_cast<size_t>(currentComponentIndex)]);
    if (translated)
        text->SetText(*translated);
}

void CSwitchButtonBase::OnLanguageChanged(CTranslation& /*translation*/)
{
    ShowText();
}
}  // namespace VelmoEngine
