#include "ClickMeasure.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <string>
#include <vector>

// How the repeats take a change of time, measured through the built VST3:
// the peak second difference of the wet signal (a click or a swoop's rise
// in pitch lifts it) against the steady repeats of the settings before and
// after, and the repeats' frequency, the spectrum's peak in every window.
namespace
{
using ClickMeasure::peakSecondDifference;
using ClickMeasure::pi;
using ClickMeasure::pluckedPhrase;
using ClickMeasure::rate;
using ClickMeasure::steadyTone;

constexpr int blockSize = 256;
constexpr int change = (int) (1.5 * rate) / blockSize * blockSize; // at a block's start
constexpr int length = (int) (4.5 * rate);
constexpr double rampSeconds = 2.0;

using Settings = std::vector<std::pair<const char*, const char*>>;

struct Move
{
    const char* name;
    Settings before, after;
    double bpmBefore, bpmAfter; // a tempo that moves ramps for rampSeconds
};

const Move moves[] = {
    { "TwiceAsLong", { { "sync", "Off" }, { "timeMs", "250" } }, { { "timeMs", "500" } }, 120.0, 120.0 },
    { "DownToAShortTime", { { "sync", "Off" }, { "timeMs", "500" } }, { { "timeMs", "37" } }, 120.0, 120.0 },
    { "SyncSwitchedOn", { { "sync", "Off" }, { "timeMs", "300" }, { "division", "1/4" } }, { { "sync", "On" } }, 120.0, 120.0 },
    { "DivisionChange", { { "sync", "On" }, { "division", "1/4" } }, { { "division", "1/8D" } }, 120.0, 120.0 },
    { "TempoRamp", { { "sync", "On" }, { "division", "1/4" } }, {}, 120.0, 90.0 },
};

// A fade turns a steady tone's phase by up to half a cycle within its
// 40 ms, no more: over a window holding it the spectrum's peak leans by up
// to about 1 / (2 x 40 ms), 12.5 Hz, and is back where it was once the fade
// is over; a swoop moves it by hundreds of Hz. The phrase's window peaks
// spread further where a fade meets a new note.
struct Signal
{
    const char* name;
    std::function<float (int)> sample;
    double fadeLeanHz; // the most Fade's window peaks may lie off the held ones
};

const Signal signals[] = {
    { "Tone", steadyTone, 16.0 },
    { "Phrase", pluckedPhrase, 25.0 },
};

// A playing transport whose tempo the test sets before each block.
struct RampingPlayHead : juce::AudioPlayHead
{
    double bpm = 120.0;
    juce::int64 position = 0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeInSamples (position);
        info.setIsPlaying (true);
        return info;
    }
};

double bpmAt (const Move& move, int sample, bool changed)
{
    if (! changed)
        return move.bpmBefore;
    const double progress = juce::jlimit (0.0, 1.0, (sample - change) / (rampSeconds * rate));
    return move.bpmBefore + (move.bpmAfter - move.bpmBefore) * progress;
}

// The wet signal of a plain echo with the move made at the change (or made
// from the start, or never), in Glide or in Fade.
enum class When
{
    atTheChange,
    fromTheStart,
    never
};

juce::AudioBuffer<float> render (const Move& move, const Signal& signal, When when, const char* timeChange)
{
    auto host = HostedSorvane::create();
    if (host == nullptr)
        return {};
    const Settings plainEcho = { { "mode", "Stereo" }, { "feedback", "0" }, { "tone", "18000" }, { "hpf", "20" }, { "modDepth", "0" }, { "saturation", "0" }, { "ducking", "0" }, { "mix", "100" }, { "timeChange", timeChange } };
    for (const auto* settings : { &plainEcho, &move.before })
        for (const auto& [id, text] : *settings)
            host->setText (id, text);
    const auto applyMove = [&]
    {
        for (const auto& [id, text] : move.after)
            host->setText (id, text);
    };
    if (when == When::fromTheStart)
        applyMove();

    juce::AudioBuffer<float> io (2, length);
    for (int i = 0; i < length; ++i)
        for (int c = 0; c < 2; ++c)
            io.setSample (c, i, signal.sample (i));

    RampingPlayHead playHead;
    for (int start = 0; start < length; start += blockSize)
    {
        if (when == When::atTheChange && start == change)
            applyMove();
        playHead.position = start;
        playHead.bpm = when == When::never ? move.bpmBefore : bpmAt (move, start, when == When::fromTheStart || start >= change);
        if (when == When::fromTheStart)
            playHead.bpm = move.bpmAfter;
        juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), 2, start, std::min (blockSize, length - start));
        host->process (block, &playHead);
    }
    return io;
}

// Where the change is heard: from the move on, through the ramp if there is one.
int windowEnd (const Move& move)
{
    return change + (int) (((move.bpmAfter != move.bpmBefore ? rampSeconds : 0.0) + 1.0) * rate);
}

void fft (std::vector<std::complex<double>>& x)
{
    const size_t n = x.size();
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap (x[i], x[j]);
    }
    for (size_t size = 2; size <= n; size <<= 1)
    {
        const std::complex<double> step = std::polar (1.0, -2.0 * pi / (double) size);
        for (size_t first = 0; first < n; first += size)
        {
            std::complex<double> w (1.0);
            for (size_t k = 0; k < size / 2; ++k, w *= step)
            {
                const auto odd = w * x[first + k + size / 2];
                x[first + k + size / 2] = x[first + k] - odd;
                x[first + k] += odd;
            }
        }
    }
}

constexpr int spectrumLength = 4096;

// The frequency of the strongest peak between 100 Hz and 5 kHz of the left
// channel's spectrum over [start, start + spectrumLength), Hann-windowed,
// placed between bins by a parabola through the log magnitudes.
double peakFrequency (const juce::AudioBuffer<float>& io, int start)
{
    std::vector<std::complex<double>> x ((size_t) spectrumLength);
    for (int i = 0; i < spectrumLength; ++i)
        x[(size_t) i] = io.getSample (0, start + i) * (0.5 - 0.5 * std::cos (2.0 * pi * i / spectrumLength));
    fft (x);
    const double binHz = rate / spectrumLength;
    size_t best = (size_t) (100.0 / binHz);
    for (size_t k = best; k < (size_t) (5000.0 / binHz); ++k)
        if (std::abs (x[k]) > std::abs (x[best]))
            best = k;
    const double a = std::log (std::abs (x[best - 1]) + 1e-30), b = std::log (std::abs (x[best]) + 1e-30), c = std::log (std::abs (x[best + 1]) + 1e-30);
    return ((double) best + 0.5 * (a - c) / (a - 2.0 * b + c)) * binHz;
}

// The spectral peak of every window 512 samples apart in [begin, end) that
// carries more than a hundredth of the loudest window's level.
std::vector<double> windowPeaks (const juce::AudioBuffer<float>& io, int begin, int end)
{
    const float loudest = io.getMagnitude (0, begin, end - begin);
    std::vector<double> peaks;
    for (int start = begin; start + spectrumLength <= end; start += 512)
        if (io.getRMSLevel (0, start, spectrumLength) >= 0.01f * loudest)
            peaks.push_back (peakFrequency (io, start));
    return peaks;
}

// The largest distance, in Hz, from a peak of the moved render's windows to
// the nearest peak the steady renders' windows show: the frequencies the
// repeats hold without a move.
double furthestFrequency (const juce::AudioBuffer<float>& moved, const juce::AudioBuffer<float>& before, const juce::AudioBuffer<float>& after, int begin, int end)
{
    auto held = windowPeaks (before, begin, end);
    const auto heldAfter = windowPeaks (after, begin, end);
    held.insert (held.end(), heldAfter.begin(), heldAfter.end());
    double furthest = 0.0;
    for (double f : windowPeaks (moved, begin, end))
    {
        double nearest = 1.0e9;
        for (double h : held)
            nearest = std::min (nearest, std::abs (f - h));
        furthest = std::max (furthest, nearest);
    }
    return furthest;
}

struct Figures
{
    double clickDb, frequencyHz;
};

Figures measure (const Move& move, const Signal& signal, const char* timeChange)
{
    const auto moved = render (move, signal, When::atTheChange, timeChange);
    const auto before = render (move, signal, When::never, timeChange);
    const auto after = render (move, signal, When::fromTheStart, timeChange);
    if (moved.getNumSamples() == 0)
        return { 1000.0, 1000.0 };
    const int end = windowEnd (move);
    const float steady = std::max (peakSecondDifference (before, change, end), peakSecondDifference (after, change, end));
    return { 20.0 * std::log10 (peakSecondDifference (moved, change, end) / steady), furthestFrequency (moved, before, after, change, end) };
}

struct Case
{
    const Move* move;
    const Signal* signal;
};

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const auto& move : moves)
        for (const auto& signal : signals)
            cases.push_back ({ &move, &signal });
    return cases;
}

class TimeChangeHeard : public ::testing::TestWithParam<Case>
{
};
} // namespace

// Fade: no click and no swoop, the repeats' pitch stays where it was.
// Glide: today's swoop, which this measure must catch.
TEST_P (TimeChangeHeard, FadeKeepsTheRepeatsCleanWhereGlideSwoops)
{
    const auto& move = *GetParam().move;
    const auto& signal = *GetParam().signal;
    const auto fade = measure (move, signal, "Fade");
    const auto glide = measure (move, signal, "Glide");
    ClickMeasure::note ("time-change", std::string (move.name) + signal.name, std::string (move.name) + " " + signal.name + ": Fade " + juce::String (fade.clickDb, 2).toStdString() + " dB, " + juce::String (fade.frequencyHz, 2).toStdString() + " Hz; Glide " + juce::String (glide.clickDb, 2).toStdString() + " dB, " + juce::String (glide.frequencyHz, 2).toStdString() + " Hz");

    EXPECT_LT (fade.clickDb, 3.0) << "Fade's peak second difference against the steady repeats";
    EXPECT_LT (fade.frequencyHz, signal.fadeLeanHz) << "Fade's repeats off their frequency";
    const bool jump = move.bpmAfter == move.bpmBefore;
    if (jump && std::string (signal.name) == "Tone")
    {
        EXPECT_GT (glide.frequencyHz, 200.0) << "Glide's swoop went unmeasured";
    }
}

INSTANTIATE_TEST_SUITE_P (MovesAndSignals,
                          TimeChangeHeard,
                          ::testing::ValuesIn (everyCase()),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.move->name) + testInfo.param.signal->name; });
