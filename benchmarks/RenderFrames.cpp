#include "BenchmarkScenarios.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Usage: sorvane_render_frames default|everything|mono|automated|silence|fade-idle|fading|held|everything-held BLOCKSIZE FRAMES
// Renders FRAMES frames (rounded up to whole blocks). Two runs with different
// FRAMES under callgrind give the instructions per frame by subtraction.
int main (int argc, char** argv)
{
    using BenchmarkScenarios::Scenario;
    // A block is cut from one second of programme, so it can be no longer.
    const auto blockSize = argc == 4 ? std::atoi (argv[2]) : 0;
    if (blockSize < 1 || blockSize > (int) BenchmarkScenarios::sampleRate)
    {
        std::fprintf (stderr, "usage: %s default|everything|mono|automated|silence|fade-idle|fading|held|everything-held BLOCKSIZE FRAMES (BLOCKSIZE 1 to %d)\n", argv[0], (int) BenchmarkScenarios::sampleRate);
        return 2;
    }

    const auto scenario = std::strcmp (argv[1], "everything") == 0        ? Scenario::everythingOn
                          : std::strcmp (argv[1], "mono") == 0            ? Scenario::mono
                          : std::strcmp (argv[1], "automated") == 0       ? Scenario::everythingAutomated
                          : std::strcmp (argv[1], "silence") == 0         ? Scenario::silenceAfterTail
                          : std::strcmp (argv[1], "fade-idle") == 0       ? Scenario::fadeIdle
                          : std::strcmp (argv[1], "fading") == 0          ? Scenario::fading
                          : std::strcmp (argv[1], "held") == 0            ? Scenario::defaultHeld
                          : std::strcmp (argv[1], "everything-held") == 0 ? Scenario::everythingHeld
                                                                          : Scenario::defaultPreset;
    const long frames = std::max (0L, std::atol (argv[3]));

    juce::ScopedJuceInitialiser_GUI juce;
    BenchmarkScenarios::Player player (scenario, blockSize);
    for (long done = 0; done < frames; done += blockSize)
        player.renderBlock();
    return 0;
}
