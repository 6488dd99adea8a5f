#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace VelmoEngine
{
enum class EVelmoTimeSpanNumberType : int
{
    None = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};

// Decides how a duration text looks: how many parts, what joins them, how each part reads.
class IVelmoTimeSpanProvider
{
public:
    virtual ~IVelmoTimeSpanProvider() = default;
    virtual int MaxDisplayParts() const = 0;
    virtual const std::string& Separator() const = 0;
    // Appends the part's text to out; appending nothing leaves the part out.
    virtual void ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type, bool isLastPart,
                                       std::string& out) const = 0;
};

// A provider with a unit label per part type (every label empty at first) and no separator.
class CVelmoTimeSpanProviderBase : public IVelmoTimeSpanProvider
{
public:
    const std::string& Separator() const override { return m_separator; }
    void SetLabel(EVelmoTimeSpanNumberType type, std::string label);
    const std::string& GetLabel(EVelmoTimeSpanNumberType type) const;

protected:
    explicit CVelmoTimeSpanProviderBase(std::string separator = "") : m_separator(std::move(separator)) {}
    // Sets the labels "s", "m", "h" and "d".
    void SetUnitLetters();
    static void AppendNumber(int64_t value, std::string& out);

private:
    static constexpr size_t kTypeCount = 5;
    std::string m_separator;
    std::array<std::string, kTypeCount> m_labels;
};
}  // namespace VelmoEngine
