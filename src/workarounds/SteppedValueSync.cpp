/*
 * Brings toggles and choices back onto their steps and tells the host. Hearing an off-step value
 * only sets a bit and raises a count; the timer answers the marked parameters after a tick without
 * new ones, while settle answers at once on its caller's thread. Both take the marks with an
 * exchange, so the same mark is not answered twice. The mutex keeps the destructor from removing
 * listeners during a tick; settle does not take it.
 */
#include "workarounds/SteppedValueSync.h"

#include <utility>

namespace
{
// How long the host must be quiet before an answer: one tick at least.
constexpr int tickMs = 25;

// The conversion to the real value snaps to a legal one: 0.678 on a toggle becomes 1.
float onStep (const juce::RangedAudioParameter& parameter, float normalised)
{
    return parameter.convertTo0to1 (parameter.convertFrom0to1 (normalised));
}

// The tolerance absorbs the rounding of the two conversions, so a step such as 1/3 does not count
// as off.
bool isOnStep (const juce::RangedAudioParameter& parameter, float normalised)
{
    return std::abs (onStep (parameter, normalised) - normalised) < 1.0e-6f;
}
} // namespace

SteppedValueSync::SteppedValueSync (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->isDiscrete())
            stepped.push_back (ranged);

    // Each parameter has one bit of a 32-bit mask, and a shift by 32 or more would be undefined.
    jassert (stepped.size() <= 32);
    for (auto* parameter : stepped)
        parameter->addListener (this);
    startTimer (tickMs);
}

SteppedValueSync::~SteppedValueSync()
{
    stopTimer();
    // A host may delete the plug-in on its own thread while the plug-in's
    // message thread is in the middle of a tick.
    const std::lock_guard<std::mutex> tickDone (ticking);
    for (auto* parameter : stepped)
        parameter->removeListener (this);
}

void SteppedValueSync::parameterValueChanged (int parameterIndex, float newValue)
{
    // Goes by the thread alone: an off-step value set on the thread that last ran a block is left
    // unmarked.
    if (juce::Thread::getCurrentThreadId() == audioThread.load (std::memory_order_relaxed))
        return;

    for (size_t i = 0; i < stepped.size(); ++i)
    {
        if (stepped[i]->getParameterIndex() != parameterIndex)
            continue;
        if (! isOnStep (*stepped[i], newValue))
        {
            // An on-step value that follows does not clear the bit; the answer then repeats the
            // value in force.
            heardOffStep.fetch_or (1u << i);
            heardCount.fetch_add (1);
        }
        return;
    }
}

void SteppedValueSync::timerCallback()
{
    const std::lock_guard<std::mutex> oneTickAtATime (ticking);
    const auto count = heardCount.load();
    // The count is stored on every tick, before the early return. A value heard 10 ms after one
    // tick makes the next one busy, and is answered at the tick after that, about 40 ms after it
    // came.
    const bool quiet = count == std::exchange (countAtLastTick, count);
    if (! quiet || heardOffStep.load() == 0 || pauses.load() > 0)
        return;

    const auto offStep = heardOffStep.exchange (0);
    for (size_t i = 0; i < stepped.size(); ++i)
    {
        // Asked before each parameter, since a pause can begin mid-loop. The two shifts drop the
        // bits already answered: binary 1011 at i = 2 puts back 1000.
        if (pauses.load() > 0)
        {
            // The rest are left to the settle that follows the restore.
            heardOffStep.fetch_or (offStep >> i << i);
            return;
        }
        answer (i, (offStep & (1u << i)) != 0);
    }
}

void SteppedValueSync::settle()
{
    // Pauses are not looked at here, so a caller can settle while it still holds one.
    const auto offStep = heardOffStep.exchange (0);
    for (size_t i = 0; i < stepped.size(); ++i)
        answer (i, (offStep & (1u << i)) != 0);
}

void SteppedValueSync::answer (size_t i, bool hostHeardOffStep)
{
    auto& parameter = *stepped[i];
    const auto value = parameter.getValue();
    // A marked parameter goes on even when its stored value is on a step, because the host may
    // still show the other value.
    if (! hostHeardOffStep && isOnStep (parameter, value))
        return;

    parameter.beginChangeGesture();
    tellHostOnStep (parameter, value);
    parameter.endChangeGesture();
}

void SteppedValueSync::tellHostOnStep (juce::RangedAudioParameter& parameter, float value)
{
    // Either way the listeners, this object included, hear an on-step value, so an answer does not
    // mark the parameter again.
    if (isOnStep (parameter, value))
        parameter.sendValueChangedMessageToListeners (value); // the host alone needs telling
    else
        parameter.setValueNotifyingHost (onStep (parameter, value));
}

//==============================================================================
SteppedValueSync::AnswersPaused::AnswersPaused (SteppedValueSync& owner) : sync (owner) { ++sync.pauses; }

// A count rather than a flag: when pauses overlap, answers resume after the last one ends.
SteppedValueSync::AnswersPaused::~AnswersPaused() { --sync.pauses; }
