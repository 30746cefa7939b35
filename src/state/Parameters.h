#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Every parameter of the plug-in: identifiers, names, ranges, defaults and
// choices live here and nowhere else.
namespace ParamIDs
{
inline constexpr const char* bypass = "bypass";
inline constexpr const char* sync = "sync";
inline constexpr const char* division = "division";
inline constexpr const char* timeMs = "timeMs";
inline constexpr const char* mode = "mode";
inline constexpr const char* feedback = "feedback";
inline constexpr const char* tone = "tone";
inline constexpr const char* hpf = "hpf";
inline constexpr const char* modDepth = "modDepth";
inline constexpr const char* modRate = "modRate";
inline constexpr const char* saturation = "saturation";
inline constexpr const char* ducking = "ducking";
inline constexpr const char* mix = "mix";
inline constexpr const char* outputDb = "outputDb";
inline constexpr const char* duckSource = "duckSource";
inline constexpr const char* duckAttack = "duckAttack";
inline constexpr const char* duckRelease = "duckRelease";
inline constexpr const char* duckSens = "duckSens";

inline constexpr int count = 18;

// The order in which the host lists the parameters.
inline constexpr const char* all[count] = { bypass, sync, division, timeMs, mode, feedback, tone, hpf, modDepth, modRate, saturation, ducking, mix, outputDb, duckSource, duckAttack, duckRelease, duckSens };
} // namespace ParamIDs

namespace ParamChoices
{
juce::StringArray divisions();
juce::StringArray modes();
juce::StringArray duckSources();
} // namespace ParamChoices

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
