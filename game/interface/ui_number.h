#pragma once

#include <string>
#include <string_view>

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
// An integer label that shortens large values with a suffix (1.2K, 12K, 5.6M) and can count up to a
// new value. Sits on the object of its label.
class CUiNumber : public Platform::CComponent
{
public:
    static constexpr float kCountDurationSeconds = 0.8f;

    // Written directly by owners, e.g. "+".
    std::string prefix;

    void Init();
    // Shows the value unless it is shown already (a free text shown since counts as a change).
    void Set(int value);
    // Shows a free text after the prefix.
    void Set(std::string_view text);
    void SetPrefix(std::string_view value) { prefix = value; }
    // Counts up (or down) to the target over kCountDurationSeconds of game time, slowly at first.
    void Count(int target);
    bool IsCounting() const { return counting; }
    int CurrentValue() const { return currentValue; }
    Platform::CRectTransform* RectTransform() const { return rectTransform; }
    const std::string& Text() const { return label.Text(); }

    // The short text of a value: plain below 1000, else the thousands group with a suffix, with one
    // truncated decimal while the leading group has one digit.
    static void ParseValue(int value, std::string& out);

protected:
    void Tick() override;

private:
    void Show(int value);

    VelmoEngine::CUiText label;
    Platform::CRectTransform* rectTransform = nullptr;
    int currentValue = -1;
    bool stringAssigned = false;
    bool counting = false;
    int countStart = 0;
    float countSeconds = 0.0f;
    std::string shown;  // reused, so counting allocates nothing once warm
};
}  // namespace Pexora
