/*
 * Lays out two level meters, a knob and a ducking meter, and moves the meters one tick per
 * refresh. Each refresh takes the peaks from the feed and runs them through MeterBallistics
 * together with the level or depth stored in the meter. The result is rounded to a frame or a
 * segment count, and that number decides whether the meter repaints.
 */
#include "gui/MeterColumn.h"

#include "gui/EditorLayout.h"
#include "gui/MeterBallistics.h"
#include "gui/ValueFormatters.h"
#include "parameters/Parameters.h"

MeterColumn::MeterColumn (juce::AudioProcessorValueTreeState& parameters, AudioFeed& audioFeed)
    : feed (audioFeed)
{
    setInterceptsMouseClicks (false, true);

    inputMeter.setComponentID ("inputMeter");
    inputMeter.setCaption ("IN");
    outputMeter.setComponentID ("outputMeter");
    outputMeter.setCaption ("OUT");
    duckMeter.setComponentID ("duckMeter");

    addAndMakeVisible (inputMeter);
    addAndMakeVisible (outputMeter);
    addAndMakeVisible (duckMeter);

    outputKnob.setUp (*this, parameters, "OUTPUT", Param::outputDb.id, "outputKnob", ValueText::signedDecibels);
}

void MeterColumn::setFilmstrip (const PendingFilmstrip& vuFilmstrip)
{
    inputMeter.setFilmstrip (vuFilmstrip);
    outputMeter.setFilmstrip (vuFilmstrip);
}

void MeterColumn::resized()
{
    const auto rows = EditorLayout::cutRows (getLocalBounds());
    inputMeter.setBounds (rows[0].withSizeKeepingCentre (150, 150));
    outputMeter.setBounds (rows[1].withSizeKeepingCentre (150, 150));

    auto column = rows[2];
    auto top = column.removeFromTop (110);
    // Label and gap take 20 of the 110 pixels; the 88 pixel knob is centred in the other 90.
    outputKnob.label.setBounds (top.removeFromTop (16).withSizeKeepingCentre (90, 16));
    top.removeFromTop (4);
    outputKnob.slider.setBounds (top.withSizeKeepingCentre (90, 88));
    duckMeter.setBounds (column.withSizeKeepingCentre (140, 46));
}

void MeterColumn::refresh()
{
    // Taking a peak resets it, so every refresh sees the loudest block since the last.
    const auto inputPeak = feed.inputPeak.exchange (0.0f);
    const auto outputPeak = feed.outputPeak.exchange (0.0f);

    refreshLevelMeter (inputMeter, inputPeak);
    refreshLevelMeter (outputMeter, outputPeak);
    refreshDuckMeter (feed.duckPeak.exchange (0.0f));
}

void MeterColumn::updateKnobTexts()
{
    outputKnob.slider.updateText();
}

void MeterColumn::refreshLevelMeter (VUMeter& meter, float peak)
{
    // Stored even when the frame stays the same, so that steps too small to show still add up. In
    // silence, level 0.1 (-20 dB, frame 64) falls to 0.091, about -20.8 dB, which is frame 61.
    meter.level = MeterBallistics::nextLevel (meter.level, peak);
    const auto frame = MeterBallistics::vuFrame (meter.level);
    if (frame == meter.frameIndex)
        return;

    meter.frameIndex = frame;
    meter.repaint();
}

void MeterColumn::refreshDuckMeter (float duckPeak)
{
    // A deeper duck shows at once, a shallower one only when the held depth has decayed to it.
    // From 1 with no new ducking, the depth goes to 0.88 and then 0.774: 14 segments, 12, then 11.
    duckMeter.heldDepth = MeterBallistics::nextHeldDepth (duckMeter.heldDepth, duckPeak);
    const auto segments = MeterBallistics::litSegments (duckMeter.heldDepth);
    if (segments == duckMeter.litSegments)
        return;

    duckMeter.litSegments = segments;
    duckMeter.repaint();
}
