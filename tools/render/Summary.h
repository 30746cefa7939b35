#pragma once

#include "RenderLoop.h"

// One line: input and output peak and RMS in dBFS, the duration rendered and
// the realtime factor.
juce::String summaryLine (const RenderResult& result, const juce::File& output);
