/*
 * Ties undo, redo and the A/B slots to the live settings. The history works on snapshots that hold
 * the settings in force together with the slots' contents, so a step back over a slot switch
 * restores both. Edits and ticks are timed by the same clock. A restore only raises a flag, and
 * the next tick clears the history.
 */
#include "state/UserEdits.h"

#include "state/UserSettings.h"

namespace
{
double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

constexpr auto bypassIndex = Param::indexOfId (Param::bypass.id);
} // namespace

UserEdits::UserEdits (juce::AudioProcessorValueTreeState& parameterTree, ParameterGestures& gestureWriter, PresetManager& presetManager)
    : parameters (parameterTree),
      gestures (gestureWriter),
      presets (presetManager),
      history ([this]
               { return read(); },
               [this] (const Snapshot& to, const Snapshot& from)
               { write (to, from); })
{
}

UserEdits::Snapshot UserEdits::read() const
{
    return { UserSettings::read (parameters, presets), slots.contents() };
}

void UserEdits::write (const Snapshot& to, const Snapshot& from)
{
    UserSettings::write (gestures, presets, to.inForce, from.inForce);
    slots.restore (to.slots);
}

void UserEdits::touched (const void* control, bool partOfABurst)
{
    history.userTouched (control, partOfABurst, nowMs());
}

void UserEdits::tick (bool editGoesOn)
{
    // Reads and lowers the flag in one step, so a restore that arrives just after raises it again
    // for the next tick.
    if (historyRestarts.exchange (false))
        history.clear();
    history.tick (editGoesOn, nowMs());
}

void UserEdits::switchCompare()
{
    const auto inForceNow = UserSettings::read (parameters, presets);
    auto toLoad = slots.switchFrom (inForceNow);
    // With the present bypass value on both sides, write finds no difference there and leaves the
    // parameter alone.
    toLoad.values[bypassIndex] = inForceNow.values[bypassIndex];
    UserSettings::write (gestures, presets, toLoad, inForceNow);
}

void UserEdits::copyCompare()
{
    slots.copyToOther (UserSettings::read (parameters, presets));
}

void UserEdits::takeFrom (juce::ValueTree& restored)
{
    // The present settings are the base, so what the restored tree leaves out stays as it is.
    slots.takeFrom (restored, UserSettings::fromTree (restored, UserSettings::read (parameters, presets)));
    historyRestarts = true;
}
