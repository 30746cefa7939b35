#pragma once

#include "dsp/Choices.h"
#include "dsp/EngineParameters.h"

#include <array>
#include <tuple>
#include <type_traits>

// Every parameter of the plug-in: identifier, name, range, step, skew,
// default, label and choices, its editor section and its place in the
// engine's values live here and nowhere else. Plain values only, so that the
// engine's tests build on it without JUCE's plug-in modules;
// ParameterLayout.h makes JUCE's parameters from it.
namespace Param
{
// The editor section a parameter sits in. Hosts that show groups show the
// sections; the logo's bypass and the meters' output belong to none.
struct Section
{
    const char* id; // null for none
    const char* name;
};

inline constexpr Section noSection { nullptr, nullptr };
inline constexpr Section timeSection { "time", "Time / Level" };
inline constexpr Section toneSection { "tone", "Tone / Motion" };
inline constexpr Section duckSection { "duck", "Ducking" };

// Marks sync, division and time, which make the engine's target delay
// together instead of a field each.
struct IntoTargetDelay
{
};
inline constexpr IntoTargetDelay intoTargetDelay {};

// Where a parameter's value goes in the engine's values of a block. It has
// no default, so a parameter that names none does not compile.
template <typename Value>
struct EngineField
{
    constexpr EngineField (Value EngineParameters::*field) : member (field) {}
    constexpr EngineField (IntoTargetDelay) {}

    Value EngineParameters::*member = nullptr; // null for the target delay's parts
};

struct Switch
{
    const char* id;
    const char* name;
    bool defaultValue;
    const Section& section;
    EngineField<bool> engineField;
};

struct Number
{
    const char* id;
    const char* name;
    float start, end, step, skew, defaultValue;
    const char* label;
    const Section& section;
    EngineField<float> engineField;
};

template <typename Choice>
struct Choices
{
    const char* id;
    const char* name;
    std::array<const char*, choiceCount<Choice>> texts; // in index order
    Choice defaultValue;
    const Section& section;
    EngineField<Choice> engineField;
};

inline constexpr Switch bypass { "bypass", "Bypass", false, noSection, &EngineParameters::bypass };
inline constexpr Switch sync { "sync", "Sync", true, timeSection, intoTargetDelay };
inline constexpr Choices<Division> division { "division", "Division", { "1/2", "1/4", "1/4D", "1/8", "1/8D", "1/8T", "1/16", "1/16D" }, Division::dottedEighth, timeSection, intoTargetDelay };
inline constexpr Number timeMs { "timeMs", "Time", 1.0f, 2000.0f, 0.1f, 0.4f, 375.0f, "ms", timeSection, intoTargetDelay };
inline constexpr Choices<StereoMode> mode { "mode", "Mode", { "Stereo", "Ping-Pong", "Cross", "Mid/Side" }, StereoMode::pingPong, timeSection, &EngineParameters::mode };
inline constexpr Number feedback { "feedback", "Feedback", 0.0f, 95.0f, 0.1f, 1.0f, 35.0f, "%", timeSection, &EngineParameters::feedback };
inline constexpr Number tone { "tone", "Tone", 200.0f, 18000.0f, 1.0f, 0.5f, 6000.0f, "Hz", toneSection, &EngineParameters::tone };
// Shown as LOW CUT; the ID and name hosts know it by stay.
inline constexpr Number lowCut { "hpf", "HPF", 20.0f, 800.0f, 1.0f, 0.6f, 120.0f, "Hz", toneSection, &EngineParameters::lowCut };
inline constexpr Number modDepth { "modDepth", "Mod Depth", 0.0f, 8.0f, 0.01f, 1.0f, 2.5f, "ms", toneSection, &EngineParameters::modDepth };
inline constexpr Number modRate { "modRate", "Mod Rate", 0.01f, 2.0f, 0.001f, 0.7f, 0.13f, "Hz", toneSection, &EngineParameters::modRate };
inline constexpr Number saturation { "saturation", "Saturation", 0.0f, 1.0f, 0.001f, 1.0f, 0.25f, "", toneSection, &EngineParameters::saturation };
inline constexpr Number ducking { "ducking", "Ducking", 0.0f, 1.0f, 0.001f, 1.0f, 0.0f, "", duckSection, &EngineParameters::ducking };
inline constexpr Number mix { "mix", "Mix", 0.0f, 100.0f, 0.1f, 1.0f, 21.0f, "%", timeSection, &EngineParameters::mix };
inline constexpr Number outputDb { "outputDb", "Output", -24.0f, 12.0f, 0.1f, 1.0f, 0.0f, "dB", noSection, &EngineParameters::outputDb };
inline constexpr Choices<DuckSource> duckSource { "duckSource", "Duck Source", { "Internal", "External SC" }, DuckSource::internal, duckSection, &EngineParameters::duckSource };
inline constexpr Number duckAttack { "duckAttack", "Duck Attack", 0.1f, 50.0f, 0.1f, 0.7f, 5.0f, "ms", duckSection, &EngineParameters::duckAttack };
inline constexpr Number duckRelease { "duckRelease", "Duck Release", 10.0f, 800.0f, 1.0f, 0.7f, 120.0f, "ms", duckSection, &EngineParameters::duckRelease };
inline constexpr Number duckSens { "duckSens", "Duck Sens", -12.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB", duckSection, &EngineParameters::duckSens };
inline constexpr Choices<TimeChange> timeChange { "timeChange", "Time Change", { "Glide", "Fade" }, TimeChange::glide, timeSection, &EngineParameters::timeChange };
inline constexpr Switch freeze { "freeze", "Freeze", false, timeSection, &EngineParameters::freeze };

// The order in which the host lists them; a new parameter goes last, so the
// places hosts know stay. Hosts that show groups show each stretch of
// parameters of one section as a group.
inline constexpr auto hostOrder = std::tie (bypass, sync, division, timeMs, mode, feedback, tone, lowCut, modDepth, modRate, saturation, ducking, mix, outputDb, duckSource, duckAttack, duckRelease, duckSens, timeChange, freeze);

inline constexpr size_t count = std::tuple_size_v<decltype (hostOrder)>;

// Calls visit with every parameter, in host order.
template <typename Visit>
constexpr void forEach (Visit&& visit)
{
    std::apply ([&] (const auto&... parameter)
                { (visit (parameter), ...); },
                hostOrder);
}

// The identifiers in host order.
inline constexpr std::array<const char*, count> ids = std::apply ([] (const auto&... parameter)
                                                                  { return std::array<const char*, count> { parameter.id... }; },
                                                                  hostOrder);

constexpr bool sameId (const char* a, const char* b)
{
    while (*a != 0 && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// The host index of the parameter called id; count when there is none.
constexpr size_t indexOfId (const char* id)
{
    size_t index = 0;
    while (index < count && ! sameId (ids[index], id))
        ++index;
    return index;
}

// The value a parameter stores for a setting: 0 or 1 for a switch, the index
// for a choice, the number itself.
constexpr float stored (bool on) noexcept { return on ? 1.0f : 0.0f; }
constexpr float stored (float number) noexcept { return number; }
template <typename Choice, typename = std::enable_if_t<std::is_enum_v<Choice>>>
constexpr float stored (Choice choice) noexcept
{
    return (float) indexOf (choice);
}
} // namespace Param
