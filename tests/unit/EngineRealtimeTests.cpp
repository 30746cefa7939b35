#include "ProcessorHarness.h"
#include "RealtimeProbes.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

using namespace ProcessorHarness;

TEST (RealTime, ProcessBlockNeitherAllocatesNorLocks)
{
    SorvaneProcessor processor;
    TestPlayHead playHead;
    playHead.bpm = 123.0;
    processor.setPlayHead (&playHead);
    setParameters (processor, { { "mode", 1 }, { "saturation", 1 }, { "modDepth", 8 }, { "ducking", 1 }, { "duckSource", 1 } });
    prepare (processor, 48000.0, 512, 2, 2);

    // Blocks and parameter changes are prepared outside the counted calls.
    juce::AudioBuffer<float> io (4, 48000);
    juce::Random random (2);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < io.getNumSamples(); ++i)
            io.setSample (c, i, random.nextFloat() - 0.5f);
    const int sizes[] = { 512, 17, 1, 4096, 333, 16 };
    const char* moving[] = { "feedback", "tone", "hpf", "mix", "outputDb", "timeMs", "bypass", "mode", "duckSource", "timeChange", "freeze" };
    juce::MidiBuffer midi;

    long allocations = 0, locks = 0;
    int start = 0;
    for (int call = 0; start < io.getNumSamples(); ++call)
    {
        auto* parameter = processor.parameters.getParameter (moving[(size_t) call % std::size (moving)]);
        parameter->setValueNotifyingHost (random.nextFloat());
        const int size = std::min (sizes[call % 6], io.getNumSamples() - start);
        juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), 4, start, size);
        {
            RealtimeProbes::Scope probe;
            processor.processBlock (block, midi);
            allocations += probe.allocationCount();
            locks += probe.lockCount();
        }
        start += size;
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (locks, 0);
}

TEST (RealTime, RestingAndWakingNeitherAllocateNorLock)
{
    SorvaneProcessor processor;
    setParameters (processor, { { "mode", 1 }, { "saturation", 1 }, { "modDepth", 8 }, { "ducking", 1 }, { "duckSource", 1 } });
    prepare (processor, 48000.0, 512, 2, 2);

    // Noise, ten seconds of silence for the repeats to die away and the
    // engine to rest, settings changed while it rests, then noise again.
    constexpr int second = 48000;
    juce::AudioBuffer<float> io (4, 13 * second);
    io.clear();
    juce::Random random (3);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < io.getNumSamples(); ++i)
            if (i < second || i >= 12 * second)
                io.setSample (c, i, random.nextFloat() - 0.5f);
    juce::MidiBuffer midi;

    long allocations = 0, locks = 0;
    for (int start = 0, call = 0; start < io.getNumSamples(); start += 512, ++call)
    {
        if (start >= 10 * second && start < 11 * second && call % 8 == 0)
            processor.parameters.getParameter (call % 16 == 0 ? "mix" : "feedback")->setValueNotifyingHost (random.nextFloat());
        juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), 4, start, std::min (512, io.getNumSamples() - start));
        RealtimeProbes::Scope probe;
        processor.processBlock (block, midi);
        allocations += probe.allocationCount();
        locks += probe.lockCount();
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (locks, 0);
}

namespace
{
struct Cost
{
    long allocations = 0, locks = 0;
};

// Automation as the wrapper applies it on the audio thread between blocks,
// on a new thread whose first values arrive before it has run a block.
Cost costOfAutomation (SorvaneProcessor& processor, const std::vector<std::pair<const char*, float>>& values)
{
    juce::AudioBuffer<float> block (2, 64);
    juce::MidiBuffer midi;
    std::promise<void> ran, released;
    // The last thread to run a block stays alive, so the next one differs.
    std::thread previous ([&]
                          {
                              juce::AudioBuffer<float> own (2, 64);
                              juce::MidiBuffer ownMidi;
                              processor.processBlock (own, ownMidi);
                              ran.set_value();
                              released.get_future().wait(); });
    ran.get_future().wait();

    Cost cost;
    std::thread ([&]
                 {
                     for (int call = 0; call < 3; ++call)
                     {
                         RealtimeProbes::Scope probe;
                         for (const auto& [id, value] : values)
                             processor.parameters.getParameter (id)->setValueNotifyingHost (value);
                         processor.processBlock (block, midi);
                         cost.allocations += probe.allocationCount();
                         cost.locks += probe.lockCount();
                     } })
        .join();
    released.set_value();
    previous.join();
    return cost;
}
} // namespace

TEST (RealTime, AutomationBetweenTheStepsOfTogglesAndChoicesCostsNoMoreThanOnThem)
{
    // The framework locks its listener lists itself; values off the steps
    // must add nothing to what the same settings on their steps cost.
    SorvaneProcessor processor;
    prepare (processor, 48000.0, 64);
    const std::vector<std::pair<const char*, float>> onSteps { { "bypass", 0.0f }, { "sync", 1.0f }, { "division", 3.0f / 7.0f }, { "mode", 1.0f / 3.0f }, { "duckSource", 1.0f } };
    costOfAutomation (processor, onSteps); // what happens once only: the first blocks
    const auto costOnSteps = costOfAutomation (processor, onSteps);
    const auto betweenSteps = costOfAutomation (processor, { { "bypass", 0.3f }, { "sync", 0.678f }, { "division", 0.49f }, { "mode", 0.17f }, { "duckSource", 0.51f } });

    EXPECT_EQ (betweenSteps.allocations, 0);
    EXPECT_EQ (betweenSteps.locks, costOnSteps.locks);
}

TEST (RealTime, ProbesSeeAllocationsAndLocks)
{
    // The counting itself works: an allocation and a mutex are seen. The
    // allocation function is called itself: the optimiser may leave out a
    // new-expression whose memory goes unused (Clang leaves out a vector's).
    RealtimeProbes::Scope probe;
    ::operator delete (::operator new (100 * sizeof (int)));
    std::mutex mutex;
    mutex.lock();
    mutex.unlock();
    EXPECT_GE (probe.allocationCount(), 1);
    EXPECT_GE (probe.lockCount(), 1);
}

TEST (LongTail, TenMinutesAtFullFeedbackStayFiniteBoundedAndFreeOfDenormals)
{
    constexpr double rate = 48000.0;
    SorvaneProcessor processor;
    setParameters (processor, { { "feedback", 95 }, { "saturation", 0 }, { "hpf", 20 }, { "tone", 18000 }, { "mix", 100 } });
    prepare (processor, rate, 1024);

    juce::AudioBuffer<float> block (2, 1024);
    juce::MidiBuffer midi;
    juce::Random random (4);
    const long total = (long) (600.0 * rate);
    float largest = 0.0f, lastSecond = 0.0f;
    long denormals = 0, nonFinite = 0;
    for (long done = 0; done < total; done += block.getNumSamples())
    {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < block.getNumSamples(); ++i)
                block.setSample (c, i, done < (long) rate ? 0.9f * (random.nextFloat() - 0.5f) : 0.0f);
        processor.processBlock (block, midi);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < block.getNumSamples(); ++i)
            {
                const float x = block.getSample (c, i);
                nonFinite += std::isfinite (x) ? 0 : 1;
                denormals += std::fpclassify (x) == FP_SUBNORMAL ? 1 : 0;
                largest = std::max (largest, std::abs (x));
                if (done >= total - (long) rate)
                    lastSecond = std::max (lastSecond, std::abs (x));
            }
    }
    EXPECT_EQ (nonFinite, 0);
    EXPECT_EQ (denormals, 0);
    // No limiter: 95 % feedback builds up at most 1 / (1 - 0.95) = 20 times.
    EXPECT_LT (largest, 20.0f * 0.45f);
    EXPECT_LT (lastSecond, 1.0e-6f);
}

TEST (PublishedPeaks, NoPeakIsLostBetweenEngineAndReader)
{
    // The engine thread renders blocks whose input peak is known and
    // distinct; the reader takes the peak by exchange as the editor does,
    // counting its exchanges. A block published between reads g0 and g1 of
    // that count must be covered by an exchange numbered g0 + 1 .. g1 + 2.
    SorvaneProcessor processor;
    makePlainEcho (processor, 10.0f);
    prepare (processor, 48000.0, 64);

    constexpr int blocks = 20000;
    std::vector<float> peaks (blocks);
    std::vector<std::pair<long, long>> windows (blocks);
    juce::Random random (8);
    for (auto& p : peaks)
        p = 0.001f + random.nextFloat();

    std::atomic<long> exchanges { 0 };
    std::atomic<bool> engineDone { false };
    std::vector<float> taken;
    taken.reserve (4 * blocks + 16);
    taken.push_back (0.0f); // exchanges are numbered from 1

    std::thread reader ([&]
                        {
                            int extra = 0;
                            while (extra < 3)
                            {
                                taken.push_back (processor.feed.inputPeak.exchange (0.0f));
                                exchanges.fetch_add (1);
                                if (engineDone.load())
                                    ++extra;
                            } });

    juce::AudioBuffer<float> block (2, 64);
    juce::MidiBuffer midi;
    for (int k = 0; k < blocks; ++k)
    {
        block.clear();
        block.setSample (k % 2, k % 64, (k % 3 == 0) ? -peaks[(size_t) k] : peaks[(size_t) k]);
        const long before = exchanges.load();
        processor.processBlock (block, midi);
        windows[(size_t) k] = { before + 1, exchanges.load() + 2 };
    }
    engineDone = true;
    reader.join();

    int lost = 0;
    for (int k = 0; k < blocks; ++k)
    {
        const auto [first, last] = windows[(size_t) k];
        float covered = 0.0f;
        for (long e = first; e <= std::min (last, (long) taken.size() - 1); ++e)
            covered = std::max (covered, taken[(size_t) e]);
        lost += covered >= peaks[(size_t) k] ? 0 : 1;
    }
    EXPECT_EQ (lost, 0);
    for (float value : taken)
        EXPECT_TRUE (value == 0.0f || std::find (peaks.begin(), peaks.end(), value) != peaks.end()) << value;
}
