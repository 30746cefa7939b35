#pragma once

#include "gui/Artwork.h"
#include "gui/EditorContent.h"
#include "gui/KstLookAndFeel.h"
#include "plugin/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The plug-in's window: takes the shared artwork, installs the look and
// feel, holds the content and drives its 30 Hz refresh.
class SorvaneEditor : public juce::AudioProcessorEditor,
                      public juce::Timer
{
public:
    explicit SorvaneEditor (SorvaneProcessor& processorToEdit);
    ~SorvaneEditor() override;

    void resized() override;
    void timerCallback() override;

private:
    Kst::LookAndFeel lookAndFeel;
    // The artwork decodes on other threads while the controls are built.
    std::shared_ptr<const ArtworkSet> artwork;
    EditorContent content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneEditor)
};
