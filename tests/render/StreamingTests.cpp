#include "RenderFixture.h"

#include <csignal>
#include <thread>

namespace
{
using StreamingTest = RenderFixture;

// Holding the whole 100 s input as floats would take 38 MB more than the
// short render; streaming in blocks takes the same memory for both.
TEST_F (StreamingTest, LongRenderTakesNoMoreMemoryThanAShortOne)
{
    TestAudio::writeLongNoise (file ("short.wav"), 2, 1.0);
    TestAudio::writeLongNoise (file ("long.wav"), 2, 100.0);

    const auto shortRun = render ({ file ("short.wav").getFullPathName(), file ("short-out.wav").getFullPathName(), "--preset", "Pad Long Stereo" });
    const auto longRun = render ({ file ("long.wav").getFullPathName(), file ("long-out.wav").getFullPathName(), "--preset", "Pad Long Stereo" });
    ASSERT_EQ (shortRun.exitCode, 0) << shortRun.standardError;
    ASSERT_EQ (longRun.exitCode, 0) << longRun.standardError;

    EXPECT_LT (longRun.peakMemoryKb - shortRun.peakMemoryKb, 8 * 1024) << "short " << shortRun.peakMemoryKb << " kB, long " << longRun.peakMemoryKb << " kB";
    EXPECT_GT (file ("long-out.wav").getSize(), 100 * 48000 * 2 * 3);
}

TEST_F (StreamingTest, InterruptedRenderLeavesNoOutput)
{
    TestAudio::writeLongNoise (file ("long.wav"), 2, 100.0);
    const auto child = runner->start ({ file ("long.wav").getFullPathName(), file ("out.wav").getFullPathName(), "--block", "32", "--preset", "Dub Wide" });
    ASSERT_GT (child, 0);

    // The hidden temporary output appears once rendering has begun.
    const auto isTemporary = [this]
    {
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, ".out*"))
            if (entry.getFile().getFileName().startsWith (".out"))
                return true;
        return false;
    };
    for (int waited = 0; waited < 10000 && ! isTemporary(); ++waited)
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    kill (child, SIGINT);

    const auto run = runner->finish (child);
    EXPECT_EQ (run.exitCode, 130) << run.standardError;
    EXPECT_EQ (run.standardError, "sorvane-render: interrupted; no output written\n");
    EXPECT_FALSE (file ("out.wav").exists());
    EXPECT_FALSE (isTemporary()) << "the temporary output was left behind";
}

// Ten minutes of tail in blocks of 16 samples: a render of a few seconds,
// past the second after which the bar shows even on a fast machine.
const juce::StringArray slowRender { "--tail", "600", "--block", "16", "--preset", "Dub Wide" };

TEST_F (StreamingTest, LongRenderShowsProgressOnATerminal)
{
    TestAudio::write (file ("in.wav"), TestAudio::noise (2, 48000, 0.5f));
    auto arguments = juce::StringArray { file ("in.wav").getFullPathName(), file ("out.wav").getFullPathName() };
    arguments.addArray (slowRender);

    const auto run = runner->runOnTerminal (arguments);
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    EXPECT_TRUE (run.standardError.contains ("] ")) << run.standardError;
    EXPECT_TRUE (run.standardError.contains ("%  ")) << run.standardError;
    EXPECT_TRUE (run.standardError.contains ("x realtime")) << run.standardError;
    EXPECT_TRUE (run.standardError.endsWith ("\r\033[K")) << "the bar is cleared before the summary";
    EXPECT_TRUE (run.standardOutput.startsWith ("in peak ")) << run.standardOutput;
}

TEST_F (StreamingTest, ProgressStaysOffWhenStderrIsAFileOrQuiet)
{
    TestAudio::write (file ("in.wav"), TestAudio::noise (2, 48000, 0.5f));
    auto arguments = juce::StringArray { file ("in.wav").getFullPathName(), file ("out.wav").getFullPathName() };
    arguments.addArray (slowRender);

    const auto toFile = render (arguments);
    ASSERT_EQ (toFile.exitCode, 0) << toFile.standardError;
    EXPECT_TRUE (toFile.standardError.isEmpty()) << toFile.standardError;

    arguments.add ("--quiet");
    const auto quiet = runner->runOnTerminal (arguments);
    ASSERT_EQ (quiet.exitCode, 0) << quiet.standardError;
    EXPECT_TRUE (quiet.standardError.isEmpty()) << quiet.standardError;
    EXPECT_TRUE (quiet.standardOutput.isEmpty()) << quiet.standardOutput;
}

struct TailCase
{
    const char* name;
    std::vector<const char*> arguments;
    float impulseLevel;
    double minimumTailSeconds;
    double maximumTailSeconds;
};

void PrintTo (const TailCase& c, std::ostream* out) { *out << c.name; }

const TailCase tailCases[] = {
    { "NoneByDefault", {}, 0.5f, 0.0, 0.0 },
    { "FixedSeconds", { "--tail", "1.5" }, 0.5f, 1.5, 1.5 },
    // 375 ms at 35 % feedback: the last repeat above -90 dBFS sounds about
    // 2.15 s after the impulse, and the output then stays below it for 2.1 s.
    { "AutoRunsUntilTheOutputStaysSilent", { "--tail", "auto", "--bpm", "120" }, 0.5f, 4.1, 4.4 },
    // 750 ms at 75 % feedback: an 18 s tail, but a -60 dBFS impulse is below
    // -90 dBFS after a few repeats; the tail stops 2.1 s after that.
    { "AutoStopsOnceSilent", { "--tail", "auto", "--bpm", "120", "--preset", "Dub Wide" }, 0.001f, 2.1, 9.0 },
};

class TailTest : public RenderFixture,
                 public ::testing::WithParamInterface<TailCase>
{
};

TEST_P (TailTest, OutputRunsOnForTheTail)
{
    const auto& c = GetParam();
    const auto inputFrames = (int) (0.5 * TestAudio::sampleRate);
    TestAudio::write (file ("in.wav"), TestAudio::impulse (2, inputFrames, c.impulseLevel));

    juce::StringArray arguments { file ("in.wav").getFullPathName(), file ("out.wav").getFullPathName(), "--float" };
    for (const auto* argument : c.arguments)
        arguments.add (argument);
    const auto output = renderAudio (arguments, file ("out.wav"));

    const auto tailSeconds = (output.getNumSamples() - inputFrames) / TestAudio::sampleRate;
    EXPECT_GE (tailSeconds, c.minimumTailSeconds);
    EXPECT_LE (tailSeconds, c.maximumTailSeconds);
}

INSTANTIATE_TEST_SUITE_P (Renderer, TailTest, ::testing::ValuesIn (tailCases), [] (const auto& row)
                          { return std::string (row.param.name); });
// 95 % feedback at a free 2000 ms with the wet half in: repeats that take
// minutes to fade, far past the plug-in's own 60 s tail.
class LongAutoTailTest : public RenderFixture
{
protected:
    static constexpr int inputFrames = 24000;

    RenderRun renderLongFeedback (const juce::StringArray& extraArguments)
    {
        TestAudio::write (file ("in.wav"), TestAudio::impulse (2, inputFrames, 0.5f));
        juce::StringArray arguments { file ("in.wav").getFullPathName(), file ("out.wav").getFullPathName(), "--tail", "auto", "--set", "sync=0", "--set", "timeMs=2000", "--set", "feedback=95", "--set", "mix=50" };
        arguments.addArray (extraArguments);
        return render (arguments);
    }

    // The last frame at or above -90 dBFS in any channel, or -1.
    static int lastAudibleFrame (const juce::AudioBuffer<float>& audio)
    {
        constexpr float minus90Db = 3.1622776e-5f;
        for (int i = audio.getNumSamples(); --i >= 0;)
            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                if (std::abs (audio.getSample (channel, i)) >= minus90Db)
                    return i;
        return -1;
    }
};

TEST_F (LongAutoTailTest, RendersUntilTheOutputStaysBelowMinus90Db)
{
    const auto run = renderLongFeedback ({});
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    EXPECT_TRUE (run.standardError.isEmpty()) << run.standardError;

    const auto output = TestAudio::read (file ("out.wav"));
    const auto tailSeconds = (output.getNumSamples() - inputFrames) / TestAudio::sampleRate;
    EXPECT_GT (tailSeconds, 64.0) << "stopped where the plug-in's own tail ends";

    // It stops 2.1 s (and at most one block more) after the last audible sample.
    const auto quietSeconds = (output.getNumSamples() - 1 - lastAudibleFrame (output)) / TestAudio::sampleRate;
    EXPECT_GE (quietSeconds, 2.1);
    EXPECT_LE (quietSeconds, 2.1 + 512 / TestAudio::sampleRate);
}

TEST_F (LongAutoTailTest, StopsAtItsLimitAndSaysSo)
{
    const auto run = renderLongFeedback ({ "--tail-limit", "5" });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    EXPECT_EQ (run.standardError, "sorvane-render: the tail was still above -90 dBFS after 5.0 s (--tail-limit); the output ends there\n");

    const auto output = TestAudio::read (file ("out.wav"));
    EXPECT_EQ (output.getNumSamples(), inputFrames + (int) (5.0 * TestAudio::sampleRate));
}
} // namespace
