#pragma once

#include "editorcontext/AudioFeed.h"
#include "gui/Knob.h"
#include "gui/SectionPanel.h"
#include "gui/TapTempo.h"
#include "parameters/ParameterGestures.h"
#include "parameters/RawValues.h"

// TIME / LEVEL: the sync switch, the stereo mode, the TAP button, the
// TIME, DIVISION, FEEDBACK and MIX knobs, above TIME how a change of
// time is heard (Glide or Fade) and beside it FREEZE, lit while it holds. Synced, TIME only shows the
// tempo's time and DIVISION sets it; free, TIME sets it and DIVISION rests.
// Tapping sets the free time and turns sync off.
class TimeSection : public SectionPanel
{
public:
    TimeSection (juce::AudioProcessorValueTreeState& parameters, ParameterGestures& gestures, const AudioFeed& feed);
    ~TimeSection() override;

    void resized() override;

    // Re-runs the sync rule when sync switched or the synced time moved.
    void refresh();
    void updateSyncDependentUI();
    void updateKnobTexts();

    // The controls that take the keyboard, in reading order.
    std::vector<juce::Component*> keyboardControls();

    // Milliseconds on a steady clock; the taps are timed by it.
    void setTapClock (std::function<double()> clock);

private:
    void onTap();

    ParameterGestures& gestures;
    const AudioFeed& feed;
    const RawValue<Param::sync> sync;

    juce::TextButton syncButton { "SYNC" };
    juce::ComboBox modeBox, timeChangeBox;
    juce::TextButton tapButton { "TAP" };
    juce::TextButton freezeButton { "FREEZE" };
    Knob timeKnob, divisionKnob, feedbackKnob, mixKnob;

    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> syncAttachment, freezeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> modeAttachment, timeChangeAttachment;

    TapTempo tapTempo;
    std::function<double()> tapClock;

    // Change detection for the refresh; -1 makes the first refresh run the rule.
    int lastSyncOn = -1;
    float lastDelayMs = -1.0f;
};
