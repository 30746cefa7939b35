#pragma once

namespace juce
{
class AudioProcessor;
}

// The processor JUCE's wrapper makes while it is instantiated on this
// thread: the wrapper keeps it to itself, and the front reads the
// parameters' values from it. The wrapper's call of createPluginFilter is
// renamed in its unit to the function that takes note of it.
namespace CreatedProcessor
{
// Forgets the last one, before an instantiation.
void forget();
// The processor made on this thread since forget(); null for none.
juce::AudioProcessor* taken();
} // namespace CreatedProcessor

// What the wrapper's unit calls instead of createPluginFilter: makes the
// plug-in's processor and takes note of it.
juce::AudioProcessor* sorvaneLv2CreatePluginFilter();
