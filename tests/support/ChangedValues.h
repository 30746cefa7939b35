#pragma once

#include "ExpectedParameters.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// A value away from the default for every parameter, on its step: the real
// value the plug-in stores and the text a host shows for it, made from the
// contract's rows.
namespace Changed
{
struct Value
{
    const char* id;
    float real;
    std::string text;

    bool isBypass() const { return std::string (id) == "bypass"; }
};

// The digits after the point in a text as the host shows it ("375.0": 1).
inline int decimalsOf (const std::string& text)
{
    const auto point = text.find ('.');
    return point == std::string::npos ? 0 : (int) (text.size() - point - 1);
}

// A switch turned over; a choice at the other end of its list from the
// default; a number on its step a little over 70 % of the way up its range,
// where it falls between round values, shown with the default's decimals.
inline Value changedFrom (const Expected::Parameter& p)
{
    switch (p.kind)
    {
        case Expected::Kind::boolean:
        {
            const auto on = p.defaultValue < 0.5f;
            return { p.id, on ? 1.0f : 0.0f, on ? "On" : "Off" };
        }
        case Expected::Kind::choice:
        {
            const auto last = p.choices.size() - 1;
            const auto index = p.defaultValue == (float) last ? 0 : last;
            return { p.id, (float) index, p.choices[index] };
        }
        case Expected::Kind::real:
            break;
    }
    const auto steps = std::round ((p.end - p.start) * 0.7071f / p.step);
    const auto real = p.start + steps * p.step;
    char text[32];
    std::snprintf (text, sizeof (text), "%.*f", decimalsOf (p.defaultText), (double) real);
    return { p.id, real, text };
}

inline const std::vector<Value> values = []
{
    std::vector<Value> result;
    for (const auto& parameter : Expected::parameters)
        result.push_back (changedFrom (parameter));
    return result;
}();
} // namespace Changed
