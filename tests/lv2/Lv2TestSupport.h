#pragma once

#include "Lv2Host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace Lv2TestSupport
{
constexpr double rate = 48000.0;

inline std::string environment (const char* name)
{
    const char* value = std::getenv (name);
    return value != nullptr ? value : "";
}

// The built bundle: its folder in SORVANE_LV2, the plug-in's URI in SORVANE_LV2_URI.
inline std::unique_ptr<Lv2Bundle> loadBuiltBundle (std::string& error)
{
    return Lv2Bundle::load (environment ("SORVANE_LV2"), environment ("SORVANE_LV2_URI"), error);
}

// A single clean repeat: no feedback, filters open, no modulation or colour,
// all wet, so the output is the input delayed by timeMs.
inline void setPlainEcho (Lv2Instance& plugin, float timeMs)
{
    const std::pair<const char*, float> settings[] = { { "sync", 0.0f }, { "timeMs", timeMs }, { "mode", 0.0f }, { "feedback", 0.0f }, { "tone", 18000.0f }, { "hpf", 20.0f }, { "modDepth", 0.0f }, { "saturation", 0.0f }, { "ducking", 0.0f }, { "mix", 100.0f } };
    for (const auto& [id, value] : settings)
        plugin.set (id, value);
}

// Lets parameter ramps and the delay-time glide settle.
inline void settle (Lv2Instance& plugin) { plugin.process (silence ((int) rate)); }

inline StereoAudio impulse (int length)
{
    auto audio = silence (length);
    audio[0][0] = audio[1][0] = 1.0f;
    return audio;
}

// Index of the largest magnitude in one channel at or after from.
inline int peakIndex (const std::vector<float>& channel, int from = 0)
{
    int peak = from;
    for (int i = from; i < (int) channel.size(); ++i)
        if (std::abs (channel[(size_t) i]) > std::abs (channel[(size_t) peak]))
            peak = i;
    return peak;
}

inline int samplesFor (float ms) { return (int) std::lround (ms * 0.001 * rate); }
} // namespace Lv2TestSupport

// The built bundle for one test; the test fails (and returns) when it is missing.
#define LOAD_LV2_BUNDLE(bundle)                                    \
    std::string bundle##Error;                                     \
    auto bundle = Lv2TestSupport::loadBuiltBundle (bundle##Error); \
    ASSERT_NE (bundle, nullptr) << bundle##Error
