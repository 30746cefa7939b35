/*
 * Holds the settings that are not in force and the letter of those that are, and swaps them on
 * request. The caller passes in the current settings and loads what comes back, since nothing here
 * touches the parameters. Each method takes the one mutex, so letter and slot change together for
 * any other thread.
 */
#include "state/CompareSlots.h"

#include "state/UserSettings.h"

namespace
{
const juce::Identifier compareTag { "COMPARE" };
const juce::Identifier otherSlotTag { "SLOT" };
const juce::Identifier inForceProperty { "inForce" };

const char* nameOf (CompareSlots::Letter letter)
{
    return letter == CompareSlots::Letter::a ? "A" : "B";
}
} // namespace

CompareSlots::Letter CompareSlots::inForce() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return slots.letter;
}

CompareSlots::Contents CompareSlots::contents() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return slots;
}

void CompareSlots::restore (const Contents& contents)
{
    const std::lock_guard<std::mutex> guard (lock);
    slots = contents;
}

EditableSettings CompareSlots::switchFrom (const EditableSettings& inForceNow)
{
    const std::lock_guard<std::mutex> guard (lock);
    // While A = B the slot is empty, so the current settings come back and nothing changes but the
    // letter. This must be read before the next line overwrites the slot.
    auto toLoad = slots.other.value_or (inForceNow);
    slots.other = inForceNow;
    slots.letter = slots.letter == Letter::a ? Letter::b : Letter::a;
    return toLoad;
}

void CompareSlots::copyToOther (const EditableSettings& inForceNow)
{
    const std::lock_guard<std::mutex> guard (lock);
    slots.other = inForceNow;
}

void CompareSlots::writeTo (juce::ValueTree& state) const
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::ValueTree compare (compareTag);
    compare.setProperty (inForceProperty, nameOf (slots.letter), nullptr);
    if (slots.other)
        compare.appendChild (UserSettings::toTree (*slots.other, otherSlotTag), nullptr);
    state.appendChild (compare, nullptr);
}

void CompareSlots::takeFrom (juce::ValueTree& restored, const EditableSettings& inForceNow)
{
    const auto compare = restored.getChildWithName (compareTag);
    restored.removeChild (compare, nullptr);

    const std::lock_guard<std::mutex> guard (lock);
    // Without the child, the tree is invalid and its property reads as an empty string, so
    // whatever is not "B" gives A.
    slots.letter = compare.getProperty (inForceProperty).toString() == nameOf (Letter::b) ? Letter::b : Letter::a;
    const auto slot = compare.getChildWithName (otherSlotTag);
    slots.other = slot.isValid() ? std::optional (UserSettings::fromTree (slot, inForceNow)) : std::nullopt;
}
