/*
 * Turns integers into short label texts and animates from one value to another. Set with a number
 * and Count store the new value at once; Show formats through ParseValue into a reused string,
 * adds the prefix and writes the label. While a count runs, Tick shows values between start and
 * target, and either Set ends it.
 */
#include "game/interface/ui_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/object/world.h"
#include "platform/ui/text.h"

namespace Pexora
{
namespace
{
constexpr char kUnits[] = {'K', 'M', 'G', 'T', 'P', 'E', 'Z', 'Y'};
constexpr int kUnitCount = 8;
constexpr int kLongestText = 24;  // prefix room included

// Counted on integers: a logarithm in floating point misses the boundaries of large values.
int DigitCount(uint64_t magnitude)
{
    int digits = 1;
    while (magnitude >= 10)
    {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// Written straight into the label's text: a cache of number texts would allocate for every new value.
void AppendDecimal(std::string& out, uint64_t value)
{
    // Twenty digits hold the largest uint64_t, so the conversion always fits.
    char digits[20];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr);
}
}  // namespace

void CUiNumber::Init()
{
    label.SetTextElement(GetComponent<Platform::CText>());
    label.Init();
    rectTransform = GetComponent<Platform::CRectTransform>();
    currentValue = -1;
    prefix.clear();
    shown.reserve(kLongestText);
}

void CUiNumber::ParseValue(int value, std::string& out)
{
    out.clear();
    if (value < 0)
        out += '-';
    // Widened before the negation, since the magnitude of the lowest int does not fit an int.
    const uint64_t magnitude = value < 0 ? uint64_t(-int64_t(value)) : uint64_t(value);
    const int digits = DigitCount(magnitude);
    if (digits < 4)
    {
        AppendDecimal(out, magnitude);
        return;
    }
    // 12345 has 5 digits: group 1, unit 0, divisor 1000, leading 12, so the text is "12K".
    const int group = (digits - 1) / 3;
    const int unit = (group - 1) % kUnitCount;
    uint64_t divisor = 1;
    for (int i = 0; i <= unit; ++i)
        divisor *= 1000;
    const auto leading = static_cast<int>(magnitude / divisor);
    AppendDecimal(out, static_cast<uint64_t>(leading));
    if (leading <= 9)
    {
        // The digit after the leading one, cut rather than rounded.
        uint64_t second = magnitude;
        // Leaves the first two digits: 5678901 is divided five times to 56, so the decimal is 6
        // and the text "5.6M".
        for (int i = 2; i < digits; ++i)
            second /= 10;
        out += '.';
        out += static_cast<char>('0' + second % 10);
    }
    out += kUnits[unit];
}

void CUiNumber::Set(int value)
{
    counting = false;
    if (value == currentValue && !stringAssigned)
        return;
    currentValue = value;
    Show(value);
    stringAssigned = false;
}

void CUiNumber::Set(std::string_view text)
{
    counting = false;
    shown.assign(prefix);
    shown.append(text);
    label.SetValue(shown);
    stringAssigned = true;
}

void CUiNumber::Count(int target)
{
    // Repeating the target of a running count does not restart it.
    if (target == currentValue)
        return;
    countStart = currentValue;
    currentValue = target;
    countSeconds = 0.0f;
    counting = true;
    Show(countStart);
}

void CUiNumber::Tick()
{
    if (!counting)
        return;
    countSeconds += static_cast<float>(World().Clock().DeltaTime());
    if (countSeconds >= kCountDurationSeconds)
    {
        counting = false;
        Show(currentValue);
        return;
    }
    const double progress = countSeconds / kCountDurationSeconds;
    // Squaring makes the start slow: halfway from 0 to 100 the label shows 25.
    const double eased = progress * progress;
    Show(static_cast<int>(std::floor((1.0 - eased) * countStart + eased * currentValue)));
}

void CUiNumber::Show(int value)
{
    ParseValue(value, shown);
    // The prefix goes in last because ParseValue clears its output.
    shown.insert(0, prefix);
    label.SetValue(shown);
}
}  // namespace Pexora
