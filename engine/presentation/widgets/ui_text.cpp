/*
 * Caches a label's text and colour to avoid needless writes. SetValue compares with the last
 * remembered value and returns whether it wrote, while SetText writes without consulting or
 * updating that value. The text to show is kept apart from the label, so SetActive can blank the
 * label and later restore it.
 */
#include "engine/presentation/widgets/ui_text.h"

#include <limits>

#include "engine/foundation/core/numbers.h"

namespace VelmoEngine
{
namespace
{
// Marks that the remembered value did not come from an int: after the string "5", SetValue(5)
// still writes.
constexpr int kNoInt = std::numeric_limits<int>::min();
constexpr float kNoFloat = std::numeric_limits<float>::lowest();
}  // namespace

void CUiText::Init()
{
    Platform::CText* label = text.Get();
    if (label == nullptr)
        return;
    BaseInit(*label);
    m_text = label->Text();
    defaultColor = currentColor = label->Color();
    // An empty label leaves nothing remembered, so even a first SetValue with an empty string
    // counts as a change.
    if (m_text.empty())
        value.reset();
    else
        RememberString(m_text);
}

bool CUiText::SetValue(std::string_view newValue)
{
    if (value && value->stringVal == newValue)
        return false;
    RememberString(newValue);
    Write(newValue);
    return true;
}

bool CUiText::SetValue(int newValue)
{
    if (value && value->intVal == newValue)
        return false;
    const std::string& shown = CNumbers::Get(newValue);
    RememberString(shown);
    // Has to follow RememberString, which resets the number to its marker.
    value->intVal = newValue;
    Write(shown);
    return true;
}

void CUiText::SetText(std::string_view newText)
{
    Write(newText);
}

void CUiText::SetActive(bool state)
{
    Platform::CText* label = text.Get();
    if (label == nullptr)
        return;
    // Only the label is emptied; m_text keeps the text for switching back on.
    if (!state)
        label->SetText({});
    else if (label->Text() != m_text)
        label->SetText(m_text);
}

void CUiText::SetColor(const glm::vec4& color)
{
    WriteColor(color);
}

void CUiText::SetColor(const glm::vec4& color, bool pSetAlpha)
{
    if (const std::optional<glm::vec4> written = ColorToWrite(currentColor, color, pSetAlpha))
        WriteColor(*written);
}

void CUiText::RememberString(std::string_view shown)
{
    if (!value)
        value.emplace();
    value->stringVal.assign(shown);
    value->intVal = kNoInt;
    value->floatVal = kNoFloat;
}

void CUiText::Write(std::string_view shown)
{
    m_text.assign(shown);
    if (Platform::CText* label = text.Get())
        label->SetText(shown);
}

void CUiText::WriteColor(const glm::vec4& color)
{
    currentColor = color;
    if (Platform::CText* label = text.Get())
        label->SetColor(color);
}
}  // namespace VelmoEngine
