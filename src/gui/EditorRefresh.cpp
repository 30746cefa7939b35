/*
 * Runs the editor's periodic refresh. Each tick takes the peaks the processor has gathered, moves
 * the meters, then compares the sync and ducking state with what was last acted on and updates the
 * dependent controls only when they differ. What is on screen is remembered in the meters and in
 * the editor's own fields, so each step can return early. The same tick counts down the delete
 * button's temporary states.
 */
#include "gui/PluginEditor.h"

#include "gui/MeterBallistics.h"

#include <cmath>

void SorvaneEditor::timerCallback()
{
    // Taking a peak resets it, so every tick sees the loudest block since the last.
    const auto inputPeak = processorRef.inputPeak.exchange (0.0f);
    const auto outputPeak = processorRef.outputPeak.exchange (0.0f);

    refreshLevelMeter (inputMeter, inputPeak);
    refreshLevelMeter (outputMeter, outputPeak);
    refreshDuckMeter();
    watchSync();
    watchDuckSource();
    runDeleteCountdown();
}

// Meters repaint only when what they show changes, so silence costs nothing.
void SorvaneEditor::refreshLevelMeter (VUMeter& meter, float peak)
{
    meter.level = MeterBallistics::nextLevel (meter.level, peak);
    const auto frame = MeterBallistics::vuFrame (meter.level);
    if (frame == meter.frameIndex)
        return;

    meter.frameIndex = frame;
    meter.repaint();
}

void SorvaneEditor::refreshDuckMeter()
{
    duckMeter.heldDepth = MeterBallistics::nextHeldDepth (duckMeter.heldDepth, processorRef.duckPeak.exchange (0.0f));
    const auto segments = MeterBallistics::litSegments (duckMeter.heldDepth);
    if (segments == duckMeter.litSegments)
        return;

    duckMeter.litSegments = segments;
    duckMeter.repaint();
}

void SorvaneEditor::watchSync()
{
    // While synced, a tempo change moves the time TIME shows.
    const auto syncOn = isSyncOn() ? 1 : 0;
    const auto delayMs = processorRef.targetDelayMs.load();
    const auto switched = syncOn != lastSyncOn;
    // The comparison is with the delay last acted on, not with the last tick, so a slow drift
    // still adds up: from 500.0 ms, 500.3 is ignored and 500.6 refreshes.
    const auto tempoMoved = syncOn == 1 && std::abs (delayMs - lastDelayMs) > 0.5f;
    if (! switched && ! tempoMoved)
        return;

    lastSyncOn = syncOn;
    lastDelayMs = delayMs;
    updateSyncDependentUI();
}

void SorvaneEditor::watchDuckSource()
{
    const auto source = indexOf (duckSource());
    const auto sidechain = processorRef.sidechainActive.load() ? 1 : 0;
    if (source == lastDuckSource && sidechain == lastSidechainActive)
        return;

    lastDuckSource = source;
    lastSidechainActive = sidechain;
    updateDuckUI();
}

void SorvaneEditor::runDeleteCountdown()
{
    if (deleteCountdown <= 0)
        return;

    if (--deleteCountdown > 0)
        return;

    // Reaching zero ends both the "FACTORY" notice and an unanswered "SURE?", because idling the
    // button enables and disarms it.
    idleDeleteButton();
}
