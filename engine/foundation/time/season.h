#pragma once

#include <chrono>
#include <string_view>

namespace VelmoEngine
{
enum class ESeason : int
{
    None = 0,
    Christmas = 1,
};

std::string_view ToString(ESeason season);

// A day of the year; the year is always the current one.
struct SDate
{
    int Day = 0;
    int Month = 0;

    bool IsLeapDay() const { return Month == 2 && Day == 29; }
    // The day exists in some year (29 February counts).
    bool Exists() const;
};

// A designer-set date range in which seasonal decorations show. A range whose start is after its
// end wraps the new year. Both ends count as inside.
struct CSeason
{
    ESeason Id = ESeason::None;
    SDate From;
    SDate To;

    // Against today's UTC date from the wall clock.
    bool IsActive() const;
    // Dates compare by month and day, so a 29 February end in a year without one simply closes
    // the season after 28 February (and such a start opens it on 1 March).
    bool IsActive(std::chrono::year_month_day today) const;

    // Not on 29 February, and a day that exists in some year.
    bool HasValidDates() const;
};
}  // namespace VelmoEngine
