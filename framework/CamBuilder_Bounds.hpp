#pragma once
// Range checks that a NaN never passes, and int offsets that never overflow.
//
// A check written as "value < limit is an error" lets a NaN through, since every comparison with a
// NaN is false. These ask the passing side instead, so a NaN fails every one of them; an infinity
// fails every range with finite ends, and passes only the open side of a one-sided check.
#include <climits>
#include <optional>

namespace merrow::bounds {

// value >= low; false for NaN.
constexpr bool AtLeast(double value, double low) { return value >= low; }
// value <= high; false for NaN.
constexpr bool AtMost(double value, double high) { return value <= high; }
// value > low; false for NaN.
constexpr bool Over(double value, double low) { return value > low; }
// value < high; false for NaN.
constexpr bool Under(double value, double high) { return value < high; }
// low <= value <= high; false for NaN, and for an infinity where both ends are finite.
constexpr bool Within(double value, double low, double high) { return value >= low && value <= high; }

// The failing sides, for checks that name the error condition.
constexpr bool Below(double value, double low) { return !AtLeast(value, low); }
constexpr bool Above(double value, double high) { return !AtMost(value, high); }
constexpr bool Outside(double value, double low, double high) { return !Within(value, low, high); }
// Not above low (value <= low is the error); true for NaN.
constexpr bool NotOver(double value, double low) { return !Over(value, low); }

// The stored form n * scale + offset of a shown int, or nothing when it does not fit in an int.
constexpr std::optional<int> Stored(int shown, int offset, int scale = 1)
{
    int scaled = 0, stored = 0;
    if (__builtin_mul_overflow(shown, scale, &scaled) || __builtin_add_overflow(scaled, offset, &stored))
        return std::nullopt;
    return stored;
}

// The shown form stored - offset of a stored int, or the nearest int when it does not fit.
constexpr int Shown(int stored, int offset)
{
    const long long shown = static_cast<long long>(stored) - offset;
    return shown > INT_MAX ? INT_MAX : shown < INT_MIN ? INT_MIN : static_cast<int>(shown);
}

// a + b, or the nearest int when the sum does not fit.
constexpr int Sum(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

} // namespace merrow::bounds
