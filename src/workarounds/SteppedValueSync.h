#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <mutex>
#include <vector>

// Keeps what a host shows for the toggles and choices on their steps, and
// equal to what the plug-in holds. JUCE 7.0.5 lets the two drift apart:
// a toggle stores whatever raw value it is given (0.678 while it is on), and
// a host keeps its own cache of the value it sent, which nobody corrects.
// The parameter tree skips restoring a value whose real value is unchanged,
// so the raw value even survives a restore.
//
// An off-step value the host sends is answered, on the message thread, by
// the value on its step as a host-notified gesture, once the host has been
// quiet for a moment; values that arrive with the audio (host automation)
// are the host's own and are left alone. Hearing a value takes atomics only,
// since automation reaches it on the audio thread: a timer that runs for the
// processor's life looks for values to answer.
//
// The moment matters with JUCE's own VST3 host: it parks what a plug-in
// tells it from a thread other than the host's and replays it to the plug-in
// later. An answer parked just as the host begins a restore is replayed over
// the restored value; a host busy changing values is therefore left to
// finish, and a restore or program change it starts takes the answer's place.
//
// No longer needed once juce::AudioParameterBool::setValue keeps only 0 or 1
// and AudioProcessorValueTreeState::replaceState sets a parameter whose real
// value is unchanged (HostedValueSync tests then pass without it).
class SteppedValueSync : private juce::AudioProcessorParameter::Listener,
                         private juce::Timer
{
public:
    explicit SteppedValueSync (juce::AudioProcessor& processor);
    ~SteppedValueSync() override;

    // Puts every toggle and choice exactly on its step and tells the host
    // wherever it may have heard another value. Call it on the thread that
    // has just changed the values.
    void settle();

    // While one lives, no further answer reaches the host: a restore or a
    // program change on a host's thread holds one, so answers about the values it replaces
    // neither overwrite them nor reach the host after them. Nothing waits for
    // an answer already being told, which is about one value.
    class AnswersPaused
    {
    public:
        explicit AnswersPaused (SteppedValueSync& owner);
        ~AnswersPaused();
        AnswersPaused (const AnswersPaused&) = delete;
        AnswersPaused& operator= (const AnswersPaused&) = delete;

    private:
        SteppedValueSync& sync;
    };

    // Called at the top of every block: host values arriving on this thread
    // are automation.
    void noteAudioThread() noexcept { audioThread.store (juce::Thread::getCurrentThreadId(), std::memory_order_relaxed); }

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}
    void timerCallback() override;
    void answer (size_t i, bool hostHeardOffStep);
    static void tellHostOnStep (juce::RangedAudioParameter& parameter, float value);

    std::vector<juce::RangedAudioParameter*> stepped;
    // Bit i: stepped[i] was last given a value off its steps.
    std::atomic<juce::uint32> heardOffStep { 0 };
    // Counts off-step values heard; unchanged over a tick means quiet.
    std::atomic<juce::uint32> heardCount { 0 };
    juce::uint32 countAtLastTick = 0;
    std::atomic<juce::Thread::ThreadID> audioThread { nullptr };

    std::atomic<int> pauses { 0 };
    std::mutex ticking;
};
