#pragma once
// The units of the add-a-quantity row, in the order of the unit list's rows:
// second, minute, hour, day, week, month of 30 days, year of 365.256363004 days.
#include "platform/Date.h"

namespace TimeUnit {
constexpr int kCount = 7;

// Seconds per unit, by row.
constexpr double kDay = static_cast<double>(kSecondsPerDay);
constexpr double kFactor[kCount] = {1.0, 60.0, 3600.0, kDay, 7 * kDay, 30 * kDay, 31558149.7635456};

constexpr bool IsRow(int row) { return row >= 0 && row < kCount; }
}  // namespace TimeUnit
