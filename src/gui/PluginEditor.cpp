#include "gui/PluginEditor.h"

namespace
{
constexpr int refreshRateHz = 30;
} // namespace

SorvaneEditor::SorvaneEditor (SorvaneProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit),
      artwork (Artwork::acquire (Artwork::Resolution::x1)),
      content (processorToEdit, *artwork)
{
    setLookAndFeel (&lookAndFeel);
    lookAndFeel.setKnobFilmstrip (artwork->knobStrip);
    addAndMakeVisible (content);
    // Children copy some colours when created, before they join the editor
    // and its look and feel: let them take the plug-in's colours now.
    sendLookAndFeelChange();

    setSize (EditorLayout::width, EditorLayout::height);
    content.refreshControls();
    startTimerHz (refreshRateHz);
}

SorvaneEditor::~SorvaneEditor()
{
    setAlpha (0.0f);

    if (auto* messageManager = juce::MessageManager::getInstanceWithoutCreating())
        if (messageManager->isThisTheMessageThread())
            stopTimer();

    // The images go before the look and feel that draws with them.
    lookAndFeel.setKnobFilmstrip ({});
    setLookAndFeel (nullptr);
}

void SorvaneEditor::resized()
{
    content.setBounds (getLocalBounds());
}

void SorvaneEditor::timerCallback()
{
    content.refresh();
}
