#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>

// Hands a host's block to the processor in pieces of at most maxBlockSize
// samples. JUCE's VST3 wrapper copies every block into scratch buffers sized
// at the block size the host announced in setupProcessing, and a longer
// block writes past them; in pieces it never does. Each piece sees the
// host's buffers from its offset on and a process context advanced to it;
// parameter changes and events arrive with the first piece (JUCE applies a
// block's changes at its start anyway). Allocates nothing.
Steinberg::tresult processInPieces (Steinberg::Vst::IAudioProcessor& processor, Steinberg::Vst::ProcessData& data, Steinberg::int32 maxBlockSize);
