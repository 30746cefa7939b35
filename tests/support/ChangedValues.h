#pragma once

#include <string>
#include <vector>

// A value away from the default for every parameter, on its step: the real
// value the plug-in stores and the text a host shows for it.
namespace Changed
{
struct Value
{
    const char* id;
    float real;
    const char* text;

    bool isBypass() const { return std::string (id) == "bypass"; }
};

inline const std::vector<Value> values = {
    { "bypass", 1.0f, "On" },
    { "sync", 0.0f, "Off" },
    { "division", 6.0f, "1/16" },
    { "timeMs", 812.3f, "812.3" },
    { "mode", 3.0f, "Mid/Side" },
    { "feedback", 71.4f, "71.4" },
    { "tone", 2345.0f, "2345" },
    { "hpf", 333.0f, "333" },
    { "modDepth", 6.66f, "6.66" },
    { "modRate", 1.234f, "1.234" },
    { "saturation", 0.777f, "0.777" },
    { "ducking", 0.5f, "0.500" },
    { "mix", 63.2f, "63.2" },
    { "outputDb", -7.5f, "-7.5" },
    { "duckSource", 1.0f, "External SC" },
    { "duckAttack", 12.3f, "12.3" },
    { "duckRelease", 456.0f, "456" },
    { "duckSens", -3.3f, "-3.3" },
    { "timeChange", 1.0f, "Fade" },
};
} // namespace Changed
