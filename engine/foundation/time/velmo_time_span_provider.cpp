/*
 * Holds what the label-based providers share: a table of unit labels indexed by part type, and the
 * writing of plain numbers. Both label accessors check the type first, so the table is not indexed
 * out of range.
 */
#include "engine/foundation/time/velmo_time_span_provider.h"

#include <charconv>

namespace VelmoEngine
{
namespace
{
size_t IndexOf(EVelmoTimeSpanNumberType type)
{
    return static_cast<size_t>(type);
}

// An enum can carry a number cast from outside its names; the accepted range 0 to 4 matches the
// five label slots.
bool IsKnown(EVelmoTimeSpanNumberType type)
{
    return type >= EVelmoTimeSpanNumberType::None && type <= EVelmoTimeSpanNumberType::Days;
}
}  // namespace

void CVelmoTimeSpanProviderBase::SetLabel(EVelmoTimeSpanNumberType type, std::string label)
{
    if (IsKnown(type))
        m_labels[IndexOf(type)] = std::move(label);
}

const std::string& CVelmoTimeSpanProviderBase::GetLabel(EVelmoTimeSpanNumberType type) const
{
    // Static because a reference to it is returned.
    static const std::string empty;
    return IsKnown(type) ? m_labels[IndexOf(type)] : empty;
}

void CVelmoTimeSpanProviderBase::SetUnitLetters()
{
    SetLabel(EVelmoTimeSpanNumberType::Seconds, "s");
    SetLabel(EVelmoTimeSpanNumberType::Minutes, "m");
    SetLabel(EVelmoTimeSpanNumberType::Hours, "h");
    SetLabel(EVelmoTimeSpanNumberType::Days, "d");
}

void CVelmoTimeSpanProviderBase::AppendNumber(int64_t value, std::string& out)
{
    // The longest int64_t text is 20 characters with its sign, so the conversion cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}
}  // namespace VelmoEngine
