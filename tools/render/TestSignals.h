#pragma once

#include "Options.h"

// sorvane-render --make-test-signal pluck|kick OUT: two bars at --bpm, for
// the demo and for trying presets without a file at hand. pluck is a stereo
// line of plucked-string tones with rests for the repeats to fill; kick is a
// mono four-on-the-floor pattern to feed the sidechain.
void runMakeTestSignal (const Options& options);
