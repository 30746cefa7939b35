#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

// libFuzzer's entry point, which every target defines.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

// What every fuzz target shares: a private configuration folder, JUCE
// started once, and one way to stop on a broken promise.
namespace FuzzSupport
{
// Points XDG_CONFIG_HOME at a fresh folder of its own, removed at exit, so
// the plug-in's preset folder and settings file lie in it. Call it before
// any plug-in object exists.
void useOwnConfigHome();

// The same, and starts JUCE on the calling thread, which becomes the
// message thread.
void start();

// The private configuration folder.
juce::File configHome();

// A broken promise: says which and aborts, so the fuzzer keeps the input.
[[noreturn]] inline void fail (const juce::String& what)
{
    std::cerr << "fuzz: " << what << std::endl;
    std::abort();
}

// Fails with what, showing where the two states part, unless they are equal.
void checkSame (const juce::String& expected, const juce::String& actual, const juce::String& what);

inline juce::String text (const uint8_t* data, size_t size)
{
    return juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) size);
}

// The state the processor saves, as text, for comparing states.
juce::String stateText (juce::AudioProcessor& processor);

// Every parameter is a number in its range, on its step where it has steps.
void checkValuesLegal (juce::AudioProcessor& processor, const juce::String& after);
} // namespace FuzzSupport
