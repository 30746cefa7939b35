#include "ClickMeasure.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// FREEZE turned on and off through the built VST3 while a tone or a phrase
// plays on: the wet signal's peak second difference after each turn against
// the same stretch of a render that never holds.
namespace
{
using ClickMeasure::peakSecondDifference;
using ClickMeasure::rate;

constexpr int blockSize = 256;
constexpr int turnedOn = (int) (1.5 * rate) / blockSize * blockSize; // at a block's start
constexpr int turnedOff = (int) (3.5 * rate) / blockSize * blockSize;
constexpr int heard = (int) rate; // after a turn, all it changes is heard
constexpr int length = turnedOff + 2 * heard;

struct Signal
{
    const char* name;
    std::function<float (int)> sample;
};

const Signal signals[] = {
    { "Tone", ClickMeasure::steadyTone },
    { "Phrase", ClickMeasure::pluckedPhrase },
};

// A fresh instance's colour (low cut, tone, saturation, modulation), a free
// time, the wet signal alone; FREEZE turned on and off, or never.
juce::AudioBuffer<float> render (const Signal& signal, bool turned)
{
    auto host = HostedSorvane::create();
    if (host == nullptr)
        return {};
    for (const auto& [id, text] : { std::pair { "sync", "Off" }, { "timeMs", "300" }, { "feedback", "50" }, { "mix", "100" } })
        host->setText (id, text);

    juce::AudioBuffer<float> io (2, length);
    for (int i = 0; i < length; ++i)
        for (int c = 0; c < 2; ++c)
            io.setSample (c, i, signal.sample (i));
    for (int start = 0; start < length; start += blockSize)
    {
        if (turned && (start == turnedOn || start == turnedOff))
            host->setText ("freeze", start == turnedOn ? "On" : "Off");
        juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), 2, start, std::min (blockSize, length - start));
        host->process (block);
    }
    return io;
}

double clickDb (const juce::AudioBuffer<float>& turned, const juce::AudioBuffer<float>& steady, int at)
{
    return 20.0 * std::log10 (peakSecondDifference (turned, at, at + heard) / peakSecondDifference (steady, at, at + heard));
}

class FreezeTurnsHeard : public ::testing::TestWithParam<Signal>
{
};
} // namespace

TEST_P (FreezeTurnsHeard, NeitherHoldingNorLettingGoClicks)
{
    const auto& signal = GetParam();
    const auto turned = render (signal, true);
    const auto steady = render (signal, false);
    ASSERT_EQ (turned.getNumSamples(), length);
    const double on = clickDb (turned, steady, turnedOn), off = clickDb (turned, steady, turnedOff);
    ClickMeasure::note ("freeze", signal.name, std::string (signal.name) + ": on " + juce::String (on, 2).toStdString() + " dB, off " + juce::String (off, 2).toStdString() + " dB");

    EXPECT_LT (std::abs (on), 3.0) << "turning FREEZE on, against the steady repeats";
    EXPECT_LT (std::abs (off), 3.0) << "turning FREEZE off, against the steady repeats";
    EXPECT_GT (turned.getRMSLevel (0, turnedOff - heard, heard), 0.01f) << "the hold held nothing";
}

INSTANTIATE_TEST_SUITE_P (ToneAndPhrase,
                          FreezeTurnsHeard,
                          ::testing::ValuesIn (signals),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });
