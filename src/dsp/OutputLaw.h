#pragma once

#include "dsp/DelayMath.h"

// What one output sample is made of: the ducked repeats with their makeup,
// the dry/wet mix, the output gain and the bypass crossfade. T is float, or
// Float4 for four samples at once, with the same result in every lane.
namespace OutputLaw
{
// processedGain is (1 - bypass) x output gain.
template <typename T>
T outputSample (const T& dry, const T& wet, const T& duckGain, const T& makeup, const DelayMath::MixGains<T>& mix, const T& processedGain, const T& bypass) noexcept
{
    return processedGain * DelayMath::mixLaw (dry, duckGain * wet * makeup, mix) + bypass * dry;
}
} // namespace OutputLaw
