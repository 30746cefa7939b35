#include "WindowTestSupport.h"

#include "HostFixture.h"

#include <atomic>
#include <thread>

// A validator's parameter fuzz: from a worker thread, five rounds of set,
// get and text calls on every parameter but bypass, the host's "Program"
// among them, while the host's message loop runs; then the host deletes the
// plug-in on its own thread at once. Looped, as the fault it guards against
// showed only now and then.
namespace
{
constexpr int runsPerCase = 25;

void fuzzEveryParameter (juce::AudioPluginInstance& plugin, juce::int64 seed)
{
    juce::Random random (seed);
    auto* bypass = plugin.getBypassParameter();
    for (auto* parameter : plugin.getParameters())
    {
        if (parameter == bypass)
            continue;
        for (int round = 0; round < 5; ++round)
        {
            parameter->setValue (random.nextFloat());
            const auto value = parameter->getValue();
            parameter->getCurrentValueAsText();
            const auto text = parameter->getText (value, 1024);
            parameter->getValueForText (text);
        }
    }
}

// Blocks of silence on a thread of their own until stopped.
class AudioThread
{
public:
    explicit AudioThread (HostedSorvane& hostToRun) : host (hostToRun), thread ([this]
                                                                                { run(); })
    {
    }
    ~AudioThread()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        auto block = silentStereo (512);
        while (running)
            host.process (block);
    }

    HostedSorvane& host;
    std::atomic<bool> running { true };
    std::thread thread;
};

enum class Alongside
{
    nothing,
    audio,
    editor
};

// One run; false if the worker did not finish within the host's patience.
bool fuzzThenDelete (Alongside alongside, juce::int64 seed)
{
    auto host = HostedSorvane::create();
    if (host == nullptr)
        return false;

    std::unique_ptr<juce::AudioProcessorEditor> window;
    if (alongside == Alongside::editor)
    {
        window.reset (host->plugin().createEditorIfNeeded());
        if (window != nullptr && WindowTest::whyNoWindows().isEmpty())
            window->addToDesktop (0);
    }
    std::unique_ptr<AudioThread> audio;
    if (alongside == Alongside::audio)
        audio = std::make_unique<AudioThread> (*host);

    std::atomic<bool> fuzzed { false };
    std::thread worker ([&]
                        {
                            fuzzEveryParameter (host->plugin(), seed);
                            fuzzed = true; });
    const auto finished = host->waitUntil ([&]
                                           { return fuzzed.load(); });
    worker.join();

    audio.reset();
    window.reset();
    host.reset();
    return finished;
}
} // namespace

TEST (HostedThreads, FuzzingFromAWorkerThenDeletingAtOnceNeitherCrashesNorHangs)
{
    const std::pair<const char*, Alongside> cases[] = {
        { "alone", Alongside::nothing },
        { "with audio on a third thread", Alongside::audio },
        { "with the editor open", Alongside::editor },
    };
    for (const auto& [what, alongside] : cases)
    {
        SCOPED_TRACE (what);
        for (int run = 0; run < runsPerCase; ++run)
            ASSERT_TRUE (fuzzThenDelete (alongside, 0x5eed + run)) << "run " << run;
    }
}

TEST (HostedThreads, AProgramAskedForOnAWorkerReachesThePluginAndTheHost)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);

    std::thread worker ([&]
                        { host->plugin().setCurrentProgram (17); });
    worker.join();

    // "Slapback": free 120 ms, 20 % feedback.
    EXPECT_TRUE (host->waitUntil ([&]
                                  { return host->text ("timeMs") == "120.0" && host->text ("feedback") == "20.0"; }))
        << host->text ("timeMs") << ", " << host->text ("feedback");
    EXPECT_NEAR (host->pluginValue ("timeMs"), 120.0f, 1.0e-3f);
    EXPECT_EQ (host->plugin().getCurrentProgram(), 17);
}

// A host's own thread is not the plug-in's message thread until the host
// attaches its run loop (with an editor): program changes from it meet the
// plug-in's timers, which keep running meanwhile.
TEST (HostedThreads, ProgramChangesFromTheHostsThreadMeetThePluginsTimersSafely)
{
    for (int run = 0; run < 32; ++run)
    {
        auto host = HostedSorvane::create();
        ASSERT_NE (host, nullptr);
        for (int change = 0; change < 400; ++change)
        {
            host->plugin().setCurrentProgram (change % 24);
            if (change % 8 == 0)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
        host->plugin().setCurrentProgram (17);
        EXPECT_TRUE (host->waitUntil ([&]
                                      { return host->text ("mix") == "11.0"; }))
            << "the last program, Slapback, reaches the host: mix " << host->text ("mix");
    }
}
