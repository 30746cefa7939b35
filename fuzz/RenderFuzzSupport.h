#pragma once

#include "FuzzSupport.h"
#include "HostedSorvane.h"
#include "RenderError.h"

// The renderer's side: a hosted plug-in to apply presets and values to, set
// back to its first state before every input.
namespace RenderFuzzSupport
{
struct Fixture
{
    Fixture();
    void reset();

    HostedSorvane instance;
    juce::MemoryBlock initialBlob;
};

Fixture& fixture();

// What the user reads: one line that says something.
void checkMessage (const RenderError& error);
} // namespace RenderFuzzSupport
