#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Cheaper stand-ins for a library function rounded to float that give the
// library's float itself: a double close to the library's double rounds to
// the same float unless a halfway point between floats lies between them.
// Those rare cases are left to the library.
namespace NearestFloat
{
// True, with the nearest float, when it is normal and every double within
// steps of value (in the value's own double steps) rounds to it. The 29
// bits of a double below a float's precision hold its distance from the
// halfway point between the floats around it.
inline bool roundsClearly (double value, std::int64_t steps, float& nearest) noexcept
{
    nearest = (float) value;
    std::uint64_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    constexpr std::uint64_t belowFloat = (std::uint64_t { 1 } << 29) - 1;
    constexpr std::int64_t halfway = std::int64_t { 1 } << 28;
    const std::int64_t fromHalfway = (std::int64_t) (bits & belowFloat) - halfway;
    return std::numeric_limits<float>::min() < nearest && nearest < std::numeric_limits<float>::max()
           && (fromHalfway > steps || fromHalfway < -steps);
}

// (float) std::pow ((double) r, n). For 16, the control interval, four
// squarings in double come within 7 double steps of the power (the first is
// exact); 2^-48 of the power, 32 of its double steps, covers their error
// and pow's.
inline float power (float r, int n) noexcept
{
    if (n == 16 && r > 0.0f)
    {
        const double r2 = (double) r * (double) r;
        const double r4 = r2 * r2, r8 = r4 * r4, r16 = r8 * r8;
        float nearest;
        if (roundsClearly (r16, 32, nearest))
            return nearest;
    }
    return (float) std::pow ((double) r, n);
}

// (float) std::tan (x) for 0 < x < 1.5, a filter's prewarped cutoff. Padé's
// fraction of the tangent's continued fraction, on [0, pi/4] within 1e-18 of
// it, and its reciprocal on the rest through tan x = 1 / tan (pi/2 - x):
// with the double sums' rounding and the reflection, within 2^-49 of the
// tangent; 2^-46 of it, 128 of its double steps, leaves room for that and
// for the library's tan.
inline float tangent (double x) noexcept
{
    constexpr double quarterTurn = 1.5707963267948966;
    if (0.0 < x && x < 1.5)
    {
        const bool reflected = x > 0.5 * quarterTurn;
        const double y = reflected ? quarterTurn - x : x;
        const double z = y * y;
        const double p = y * (1.0 + z * (-7.0 / 51.0 + z * (1.0 / 255.0 + z * (-2.0 / 69615.0 + z * (1.0 / 34459425.0)))));
        const double q = 1.0 + z * (-8.0 / 17.0 + z * (7.0 / 255.0 + z * (-4.0 / 9945.0 + z * (1.0 / 765765.0))));
        const double value = reflected ? q / p : p / q;
        float nearest;
        if (roundsClearly (value, 128, nearest))
            return nearest;
    }
    return (float) std::tan (x);
}
} // namespace NearestFloat
