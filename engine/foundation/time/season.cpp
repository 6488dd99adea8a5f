#include "engine/foundation/time/season.h"

#include <tuple>

#include "platform/time/wall_clock.h"

namespace VelmoEngine
{
namespace
{
// Any leap year: every day a season may name exists in it.
constexpr std::chrono::year kLeapYear{2000};

std::tuple<int, int> Key(const SDate& date)
{
    return {date.Month, date.Day};
}
}  // namespace

bool SDate::Exists() const
{
    if (Month < 1 || Month > 12 || Day < 1 || Day > 31)
        return false;
    return std::chrono::year_month_day{kLeapYear, std::chrono::month(static_cast<unsigned>(Month)),
                                       std::chrono::day(static_cast<unsigned>(Day))}
        .ok();
}

std::string_view ToString(ESeason season)
{
    switch (season)
    {
        case ESeason::None:
            return "None";
        case ESeason::Christmas:
            return "Christmas";
    }
    return "Unknown";
}

bool CSeason::IsActive() const
{
    const int64_t utcSeconds = Platform::CWallClock::Get().UtcNowSeconds();
    const auto today =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(utcSeconds)));
    return IsActive(std::chrono::year_month_day(today));
}

bool CSeason::IsActive(std::chrono::year_month_day today) const
{
    const std::tuple<int, int> now{static_cast<int>(static_cast<unsigned>(today.month())),
                                   static_cast<int>(static_cast<unsigned>(today.day()))};
    const auto from = Key(From);
    const auto to = Key(To);
    if (from <= to)
        return from <= now && now <= to;
    return now <= to || now >= from;
}

bool CSeason::HasValidDates() const
{
    return !From.IsLeapDay() && !To.IsLeapDay() && From.Exists() && To.Exists();
}
}  // namespace VelmoEngine
