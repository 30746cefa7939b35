#include "RenderLoop.h"

#include "Interruption.h"
#include "RenderError.h"
#include "dsp/Decay.h"

namespace
{
// The tail has died away as the plug-in's rest has it: the output below the
// inaudible level for longer than a repeat takes to come back, so that the
// gap between two repeats never ends it.
constexpr float silenceLevel = Decay::inaudibleLevel;
constexpr double silenceHoldSeconds = Decay::longestReturnSeconds;

// Counts how long the output has stayed below the silence level.
class SilenceWatch
{
public:
    void add (const juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            auto loud = false;
            for (int channel = 0; channel < numChannels; ++channel)
                loud = loud || std::abs (buffer.getSample (channel, i)) >= silenceLevel;
            quietFrames = loud ? 0 : quietFrames + 1;
        }
    }

    juce::int64 framesQuiet() const noexcept { return quietFrames; }

private:
    juce::int64 quietFrames = 0;
};

// The most the tail may run: a fixed tail exactly, an automatic one until
// it falls silent or reaches its limit.
juce::int64 longestTailFrames (const TailLength& tail, double sampleRate)
{
    return (juce::int64) std::ceil ((tail.automatic ? tail.limitSeconds : tail.seconds) * sampleRate);
}

// What the progress bar counts towards: an automatic tail is expected to
// last as long as the plug-in says.
juce::int64 expectedTailFrames (const TailLength& tail, const PluginSession& session, double sampleRate)
{
    if (! tail.automatic)
        return longestTailFrames (tail, sampleRate);
    return juce::jmin (longestTailFrames (tail, sampleRate), (juce::int64) std::ceil (session.tailSeconds() * sampleRate));
}

void readInto (juce::AudioFormatReader& reader, const char* role, juce::AudioBuffer<float>& buffer, int firstChannel, int numChannels, juce::int64 position, int numSamples)
{
    // Past its end a reader yields silence, which pads a short sidechain.
    if (position >= reader.lengthInSamples)
        return;
    if (! reader.read (buffer.getArrayOfWritePointers() + firstChannel, numChannels, position, numSamples))
        throw RenderError (juce::String ("reading the ") + role + " failed at " + juce::String ((double) position / reader.sampleRate, 2) + " s");
}

// Main input channels first, then the sidechain's, as the plug-in's buses lie in its buffer.
void loadBlock (PluginSession& session, juce::AudioFormatReader& input, juce::AudioFormatReader* sidechain, juce::int64 position, int numSamples)
{
    auto& buffer = session.buffer();
    buffer.clear();
    readInto (input, "input", buffer, 0, session.mainChannels(), position, numSamples);
    if (sidechain != nullptr)
        readInto (*sidechain, "sidechain", buffer, session.mainChannels(), session.sidechainChannels(), position, numSamples);
}
} // namespace

RenderResult renderThrough (PluginSession& session,
                            juce::AudioFormatReader& input,
                            juce::AudioFormatReader* sidechain,
                            PendingOutputFile& output,
                            const TailLength& tail,
                            const std::vector<TimedChange>& changes,
                            ProgressBar& progress)
{
    RenderResult result;
    result.sampleRate = input.sampleRate;

    const auto inputFrames = input.lengthInSamples;
    const auto totalFrames = inputFrames + longestTailFrames (tail, input.sampleRate);
    const auto expectedFrames = inputFrames + expectedTailFrames (tail, session, input.sampleRate);
    const auto holdFrames = (juce::int64) (silenceHoldSeconds * input.sampleRate);
    const auto channels = session.mainChannels();
    const auto& buffer = session.buffer();
    SilenceWatch silence;
    auto nextChange = changes.begin();

    for (juce::int64 position = 0; position < totalFrames;)
    {
        if (interruptionRequested())
            throw RenderError ("interrupted; no output written", RenderError::Kind::interrupted);

        for (; nextChange != changes.end() && nextChange->frame <= position; ++nextChange)
            HostedParameters::setNormalised (*nextChange->target, nextChange->normalised);
        auto blockEnd = juce::jmin (position + buffer.getNumSamples(), totalFrames);
        if (nextChange != changes.end())
            blockEnd = juce::jmin (blockEnd, nextChange->frame);
        const auto numSamples = (int) (blockEnd - position);
        loadBlock (session, input, sidechain, position, numSamples);
        result.input.add (buffer, channels, (int) juce::jlimit<juce::int64> (0, numSamples, inputFrames - position));

        session.process (numSamples, position);

        output.write (buffer, numSamples);
        result.output.add (buffer, channels, numSamples);
        silence.add (buffer, channels, numSamples);
        position += numSamples;
        result.outputFrames = position;
        progress.update (position, expectedFrames);

        if (tail.automatic && position > inputFrames && silence.framesQuiet() >= holdFrames)
            break;
    }
    result.tailLimitReached = tail.automatic && result.outputFrames == totalFrames && silence.framesQuiet() < holdFrames;

    progress.finish();
    result.elapsedSeconds = progress.elapsedSeconds();
    return result;
}
