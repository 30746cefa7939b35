/*
 * Remembers the processor made last on each thread, without owning it, so instantiations on
 * different threads do not see each other's.
 */
#include "CreatedProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
thread_local juce::AudioProcessor* lastCreated = nullptr;
}

void CreatedProcessor::forget() { lastCreated = nullptr; }

juce::AudioProcessor* CreatedProcessor::taken() { return lastCreated; }

juce::AudioProcessor* sorvaneLv2CreatePluginFilter()
{
    lastCreated = createPluginFilter();
    return lastCreated;
}
