/*
 * Ties the time and level controls to their parameters and keeps TIME and DIVISION in step with
 * sync. The constructor fills and attaches the controls; after that, each refresh compares sync
 * and the published delay with the values last acted on and reruns the sync rule when they differ
 * enough. A tap runs from the button through the tap clock and TapTempo, and once there is an
 * interval to measure, the result is written to the parameters and the same rule runs at once.
 */
#include "gui/TimeSection.h"

#include "gui/EditorLayout.h"
#include "gui/ValueFormatters.h"
#include "parameters/ControlHints.h"
#include "parameters/ParameterLayout.h"

#include <cmath>

TimeSection::TimeSection (juce::AudioProcessorValueTreeState& state, ParameterGestures& gestureWriter, const AudioFeed& audioFeed)
    : SectionPanel ("TIME  /  LEVEL"),
      gestures (gestureWriter),
      feed (audioFeed),
      sync (state)
{
    syncButton.setComponentID ("syncButton");
    syncButton.setClickingTogglesState (true);
    syncButton.setTooltip (ControlHints::hintFor (Param::sync.id));
    addAndMakeVisible (syncButton);
    syncAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, Param::sync.id, syncButton);

    modeBox.setComponentID ("modeBox");
    addAndMakeVisible (modeBox);
    modeBox.setTooltip (ControlHints::hintFor (Param::mode.id));
    // Ids start at 1 because a ComboBox keeps 0 for no selection. The items go in before the
    // attachment is made, since that selects the current one straight away.
    modeBox.addItemList (Param::textsOf (Param::mode), 1);
    modeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, Param::mode.id, modeBox);

    timeChangeBox.setComponentID ("timeChangeBox");
    addAndMakeVisible (timeChangeBox);
    timeChangeBox.setTooltip (ControlHints::hintFor (Param::timeChange.id));
    timeChangeBox.addItemList (Param::textsOf (Param::timeChange), 1);
    timeChangeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, Param::timeChange.id, timeChangeBox);

    tapButton.setComponentID ("tapButton");
    // A tap counts when the button goes down, as a drummer's hit does.
    tapButton.setTriggeredOnMouseDown (true);
    tapButton.setTooltip (ControlHints::hintFor (ControlHints::tap));
    tapButton.onClick = [this]
    { onTap(); };
    addAndMakeVisible (tapButton);
    // A clock is set from the start, because calling an empty std::function throws.
    setTapClock ([]
                 { return juce::Time::getMillisecondCounterHiRes(); });

    freezeButton.setComponentID ("freezeButton");
    freezeButton.setClickingTogglesState (true);
    freezeButton.setTooltip (ControlHints::hintFor (Param::freeze.id));
    addAndMakeVisible (freezeButton);
    freezeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, Param::freeze.id, freezeButton);

    // Reads sync and the published delay at each call, so the text can change while the knob's
    // value stays the same; updateText then has to be called for it to show.
    const auto timeText = [this] (double value)
    { return ValueText::time (value, sync.get(), feed.targetDelayMs.load()); };
    timeKnob.setUp (*this, state, "TIME", Param::timeMs.id, "timeKnob", timeText);
    divisionKnob.setUp (*this, state, "DIVISION", Param::division.id, "divisionKnob", ValueText::division);
    feedbackKnob.setUp (*this, state, "FEEDBACK", Param::feedback.id, "feedbackKnob", ValueText::percent);
    mixKnob.setUp (*this, state, "MIX", Param::mix.id, "mixKnob", ValueText::percent);
}

TimeSection::~TimeSection()
{
    // The attachments go while the controls they listen to still exist.
    freezeAttachment.reset();
    timeChangeAttachment.reset();
    modeAttachment.reset();
    syncAttachment.reset();
}

void TimeSection::resized()
{
    const auto columns = EditorLayout::sectionColumns (getLocalBounds());

    const auto& first = columns[0];
    const auto x = first.getX() + (first.getWidth() - 100) / 2;
    const auto blockTop = first.getY() + (first.getHeight() - 90) / 2;
    syncButton.setBounds (x, blockTop + 2, 100, 30);
    modeBox.setBounds (x, blockTop + 42, 100, 30);
    tapButton.setBounds (x, blockTop + 82, 100, 30);

    // Placed before timeChangeBox, which takes its centre from this knob's label: a centre at 200
    // puts the box from 160 to 240. FREEZE depends on DIVISION's label in the same way.
    placeKnob (timeKnob, columns[1], 4);
    // On the title's line, centred over TIME; the knobs keep their places.
    const auto time = timeKnob.label.getBounds();
    timeChangeBox.setBounds (time.getCentreX() - 40, 6, 80, 20);
    placeKnob (divisionKnob, columns[2], 4);
    // Beside it, over DIVISION: the nearest free place to TAP.
    freezeButton.setBounds (divisionKnob.label.getBounds().getCentreX() - 40, 6, 80, 20);
    placeKnob (feedbackKnob, columns[3], 4);
    placeKnob (mixKnob, columns[4], 4);
}

std::vector<juce::Component*> TimeSection::keyboardControls()
{
    // The left column top to bottom, then the title's line and the knobs.
    return { &syncButton, &modeBox, &tapButton, &timeChangeBox, &freezeButton, &timeKnob.slider, &divisionKnob.slider, &feedbackKnob.slider, &mixKnob.slider };
}

void TimeSection::refresh()
{
    // While synced, a tempo change moves the time TIME shows.
    const auto syncOn = sync.get() ? 1 : 0;
    // Loaded once, so the value compared is also the value stored.
    const auto delayMs = feed.targetDelayMs.load();
    const auto switched = syncOn != lastSyncOn;
    // The delay is compared with the one last acted on, not the one last seen, so a slow drift
    // adds up: from 500 ms, 500.3 does nothing and 500.6 updates the text.
    const auto tempoMoved = syncOn == 1 && std::abs (delayMs - lastDelayMs) > 0.5f;
    if (! switched && ! tempoMoved)
        return;

    lastSyncOn = syncOn;
    lastDelayMs = delayMs;
    updateSyncDependentUI();
}

// Enables one of TIME and DIVISION and disables and dims the other. It keeps no record of its own,
// so running it again does no harm.
void TimeSection::updateSyncDependentUI()
{
    const auto syncOn = sync.get();
    const auto timeAlpha = syncOn ? 0.5f : 1.0f;
    const auto divisionAlpha = syncOn ? 1.0f : 0.4f;

    timeKnob.slider.setAlpha (timeAlpha);
    timeKnob.label.setAlpha (timeAlpha);
    divisionKnob.slider.setAlpha (divisionAlpha);
    divisionKnob.label.setAlpha (divisionAlpha);
    timeKnob.slider.setEnabled (! syncOn);
    divisionKnob.slider.setEnabled (syncOn);

    // Sync and the published delay are not the slider's value, so it must be told to ask for its
    // text again.
    timeKnob.slider.updateText();
    divisionKnob.slider.updateText();
}

void TimeSection::setTapClock (std::function<double()> clock)
{
    tapClock = std::move (clock);
}

// The first tap of a count gives no interval and leaves the parameters alone. Taps at 0, 500 and
// 1020 ms give 500 ms, then 1020 / 2 = 510 ms.
void TimeSection::onTap()
{
    const auto tappedMs = tapTempo.tap (tapClock());
    if (! tappedMs)
        return;

    // The tapped time is a free time: sync gives way to it.
    std::vector<ParameterChange> step;
    // Sync is added only when it is on, and travels with the time in one writeStep call.
    if (sync.get())
        step.emplace_back (Param::sync, false);
    step.emplace_back (Param::timeMs, (float) *tappedMs);
    gestures.writeStep (step);
    // Does not wait for the next refresh. lastSyncOn stays as it was, so a refresh that finds sync
    // switched runs the rule once more.
    updateSyncDependentUI();
}

void TimeSection::updateKnobTexts()
{
    for (auto* knob : { &timeKnob, &divisionKnob, &feedbackKnob, &mixKnob })
        knob->slider.updateText();
}
