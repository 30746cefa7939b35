/*
 * Runs one host block through the processor as a series of shorter ones. processInPieces builds an
 * OffsetBuses for each direction, asks both whether the layout fits their fixed arrays, and then
 * has them point at successive offsets in the host's buffers. No audio is copied: the processor
 * reads and writes the host's memory directly. A layout that doesn't fit gets cleared outputs and
 * a success result instead of processing.
 */
#include "workarounds/vst3/BlockSplitter.h"

#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <algorithm>
#include <array>

namespace
{
using namespace Steinberg;
using Vst::AudioBusBuffers;

// More than the plug-in's buses and channels; a host that sends more gets
// silence, as JUCE's wrapper gives a layout it did not agree to.
constexpr int32 maxBuses = 8;
constexpr int32 maxChannels = 8;

// One direction's buses, pointing into the host's buffers at an offset.
class OffsetBuses
{
public:
    OffsetBuses (const AudioBusBuffers* hostBuses, int32 numBuses, int32 sampleSize)
        : host (hostBuses), count (numBuses), doublePrecision (sampleSize == Vst::kSample64)
    {
    }

    // Must hold before at() is called, which indexes arrays of 8 buses by 8 channels without
    // checks. A null host pointer is accepted when there are no buses.
    bool fits() const
    {
        if (count < 0 || count > maxBuses || (count > 0 && host == nullptr))
            return false;
        return std::all_of (host, host + count, [] (const AudioBusBuffers& bus)
                            { return bus.numChannels >= 0 && bus.numChannels <= maxChannels; });
    }

    // The result points into this object's arrays and is overwritten by the next call, so it
    // serves one piece at a time.
    AudioBusBuffers* at (int32 offset)
    {
        if (count == 0)
            return nullptr;
        for (size_t b = 0; b < (size_t) count; ++b)
        {
            // Copies the channel count and silence flags too; the channel pointers are then
            // redirected to this object's tables.
            buses[b] = host[b];
            for (size_t c = 0; c < (size_t) host[b].numChannels; ++c)
            {
                if (doublePrecision)
                    channels64[b][c] = advanced (host[b].channelBuffers64, c, offset);
                else
                    channels32[b][c] = advanced (host[b].channelBuffers32, c, offset);
            }
            if (doublePrecision)
                buses[b].channelBuffers64 = channels64[b].data();
            else
                buses[b].channelBuffers32 = channels32[b].data();
        }
        return buses.data();
    }

    // Goes by the host's own counts, not the maximums, because it runs on layouts that fits()
    // turned down: a ninth channel is cleared as well.
    void clear (int32 numSamples) const
    {
        for (int32 b = 0; b < count; ++b)
            for (int32 c = 0; c < host[b].numChannels; ++c)
                if (doublePrecision && host[b].channelBuffers64 != nullptr && host[b].channelBuffers64[c] != nullptr)
                    std::fill_n (host[b].channelBuffers64[c], numSamples, 0.0);
                else if (! doublePrecision && host[b].channelBuffers32 != nullptr && host[b].channelBuffers32[c] != nullptr)
                    std::fill_n (host[b].channelBuffers32[c], numSamples, 0.0f);
    }

private:
    template <typename Sample>
    static Sample* advanced (Sample** hostChannels, size_t channel, int32 offset)
    {
        // A missing channel stays null; adding the offset would make it look like a real buffer.
        return hostChannels != nullptr && hostChannels[channel] != nullptr ? hostChannels[channel] + offset : nullptr;
    }

    const AudioBusBuffers* const host;
    const int32 count;
    const bool doublePrecision;
    std::array<AudioBusBuffers, (size_t) maxBuses> buses {};
    std::array<std::array<Vst::Sample32*, (size_t) maxChannels>, (size_t) maxBuses> channels32 {};
    std::array<std::array<Vst::Sample64*, (size_t) maxChannels>, (size_t) maxBuses> channels64 {};
};

// The host's context, moved on by offset samples.
Vst::ProcessContext advancedContext (const Vst::ProcessContext& context, int32 offset)
{
    auto moved = context;
    moved.projectTimeSamples += offset;
    // The continuous time and the musical position below count only when the host flags them as
    // valid.
    if ((context.state & Vst::ProcessContext::kContTimeValid) != 0)
        moved.continousTimeSamples += offset;
    const auto musicValid = Vst::ProcessContext::kProjectTimeMusicValid | Vst::ProcessContext::kTempoValid;
    // 24000 samples at 48000 Hz and 120 beats per minute are 0.5 s, which moves the position on by
    // 1 quarter note.
    if ((context.state & musicValid) == musicValid && context.sampleRate > 0.0)
        moved.projectTimeMusic += offset / context.sampleRate * context.tempo / 60.0;
    return moved;
}
} // namespace

tresult processInPieces (Vst::IAudioProcessor& processor, Vst::ProcessData& data, int32 maxBlockSize)
{
    // A size of 0 means none is known yet, so the block goes through whole. Blocks with no samples
    // also leave here, and still reach the processor.
    if (maxBlockSize <= 0 || data.numSamples <= maxBlockSize)
        return processor.process (data);

    OffsetBuses inputs (data.inputs, data.numInputs, data.symbolicSampleSize);
    OffsetBuses outputs (data.outputs, data.numOutputs, data.symbolicSampleSize);
    if (! inputs.fits() || ! outputs.fits())
    {
        outputs.clear (data.numSamples);
        return kResultOk;
    }

    // Fields not replaced below, such as the output events, are the same for every piece.
    auto piece = data;
    Vst::ProcessContext context {};
    // 1200 samples with a maximum of 512 give pieces of 512, 512 and 176 at offsets 0, 512 and
    // 1024.
    for (int32 offset = 0; offset < data.numSamples; offset += maxBlockSize)
    {
        piece.numSamples = std::min (maxBlockSize, data.numSamples - offset);
        piece.inputs = inputs.at (offset);
        piece.outputs = outputs.at (offset);
        // Later pieces get null, or the same changes and events would be applied again.
        piece.inputParameterChanges = offset == 0 ? data.inputParameterChanges : nullptr;
        piece.inputEvents = offset == 0 ? data.inputEvents : nullptr;
        if (data.processContext != nullptr)
        {
            // Worked out from the host's context each time, not from the previous piece, so
            // rounding doesn't add up.
            context = advancedContext (*data.processContext, offset);
            piece.processContext = &context;
        }

        const auto result = processor.process (piece);
        // The first failure ends the block, and the pieces after it are not processed.
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}
