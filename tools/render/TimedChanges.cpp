/*
 * Resolves settings timed in seconds into parameter writes at sample frames, sorted by frame.
 */
#include "TimedChanges.h"

#include <algorithm>
#include <cmath>

std::vector<TimedChange> timedChanges (const HostedParameters& parameters, const std::vector<TimedSetting>& settings, double sampleRate)
{
    std::vector<TimedChange> changes;
    for (const auto& timed : settings)
    {
        const auto& target = parameters.get (timed.setting.id);
        // Rounds to the nearest frame: 0.3333 s at 48000 Hz is 15998.4, so 15998. Only a pointer
        // to the target is kept, so the parameter must outlive the list.
        changes.push_back ({ (juce::int64) std::llround (timed.seconds * sampleRate), &target, parameters.normalisedFromText (target, timed.setting.value) });
    }
    // Those at one frame keep the order they were given in.
    std::stable_sort (changes.begin(), changes.end(), [] (const TimedChange& a, const TimedChange& b)
                      { return a.frame < b.frame; });
    return changes;
}
