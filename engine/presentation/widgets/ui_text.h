#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/presentation/widgets/ui_graphic_base.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// The last value a wrapped label shows, to tell whether a new one changes anything.
struct STextValue
{
    std::string stringVal;
    int intVal = 0;
    float floatVal = 0.0f;
};

// Wraps one label and writes to it only when what it shows really changes, so counters set every frame
// cost nothing while their value stands still.
class CUiText : public CUiGraphicBase
{
public:
    CUiText() = default;
    explicit CUiText(Platform::CText* label) : text(label) {}

    // Designer data: the wrapped label.
    void SetTextElement(Platform::CText* label) { text = label; }
    Platform::CText* TextElement() const { return text.Get(); }
    // The last string written.
    const std::string& Text() const { return m_text; }
    const glm::vec4& Color() const { return currentColor; }
    const glm::vec4& DefaultColor() const { return defaultColor; }
    const std::optional<STextValue>& Value() const { return value; }

    // Takes the label's string and colour as they are now.
    void Init();
    // False, and nothing written, when the label shows this string already.
    bool SetValue(std::string_view newValue);
    // False, and nothing written, when the label shows this number already.
    bool SetValue(int newValue);
    // Writes without touching the remembered value.
    void SetText(std::string_view newText);
    // Hiding empties the label but keeps Text() to show again.
    void SetActive(bool state);
    void SetColor(const glm::vec4& color);
    // Without alpha, only the RGB counts and the cached alpha is kept.
    void SetColor(const glm::vec4& color, bool pSetAlpha);

private:
    // Its numbers become sentinels that equal no shown number, so no number matches a string.
    void RememberString(std::string_view shown);
    void Write(std::string_view shown);
    void WriteColor(const glm::vec4& color);

    Platform::CHandle<Platform::CText> text;
    std::string m_text;
    glm::vec4 defaultColor{1.0f};
    glm::vec4 currentColor{1.0f};
    std::optional<STextValue> value;
};
}  // namespace VelmoEngine
