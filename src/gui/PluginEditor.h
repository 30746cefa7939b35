#pragma once

#include "gui/Artwork.h"
#include "gui/DisplayComponents.h"
#include "gui/KstLookAndFeel.h"
#include "plugin/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

// The plug-in's window: a fixed 880 x 660 editor with three titled sections
// of rotary controls, the preset bar, the level and ducking meters and the
// logo that switches bypass.
class SorvaneEditor : public juce::AudioProcessorEditor,
                      public juce::Timer
{
public:
    explicit SorvaneEditor (SorvaneProcessor& processorToEdit);
    ~SorvaneEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    // One rotary control: the slider, its title above it and its binding.
    struct Knob
    {
        juce::Slider slider;
        juce::Label label;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    };

    // Centres a knob's 90 x 115 block (title, gap, slider) in a cell.
    static void placeKnob (Knob& knob, juce::Rectangle<int> cell, int yOffset);

private:
    friend struct EditorProbe;

    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;

    void acquireArtwork();
    void takeStillImages();
    void setUpMeters();
    void setUpPresetBar();
    void setUpPresetNameEditor();
    void setUpLogoButton();
    void setUpSyncAndMode();
    void setUpDuckSourceControls();
    void setUpKnobs();
    void setupKnob (Knob& knob, const juce::String& title, const juce::String& parameterID);
    void installValueFormatters();
    void updateKnobTexts();

    void updateSyncDependentUI();
    void updateDuckUI();
    bool isSyncOn() const;
    DuckSource duckSource() const;

    void layOutPresetBar (juce::Rectangle<int> bar);
    void layOutRows (juce::Rectangle<int> working);
    void layOutTimeRow (juce::Rectangle<int> section);
    void layOutToneRow (juce::Rectangle<int> section);
    void layOutDuckRow (juce::Rectangle<int> section);
    void layOutOutputColumn (juce::Rectangle<int> column);
    void layOutLogoButton();

    void rebuildBackground();
    void paintHeader (juce::Graphics& g) const;
    void paintHeaderLine (juce::Graphics& g) const;
    void paintSections (juce::Graphics& g) const;
    void paintFooter (juce::Graphics& g) const;

    void refreshLevelMeter (VUMeter& meter, float peak);
    void refreshDuckMeter();
    void watchSync();
    void watchDuckSource();
    void runDeleteCountdown();

    void refreshPresetList();
    void selectCurrentPresetInBox();
    void onPresetBoxChanged();
    void stepPreset (int delta);
    void onSaveClicked();
    void commitSave();
    void hideSaveEditor();
    void onDeleteClicked();
    void idleDeleteButton();
    void resetAllToDefaults();

    Kst::LookAndFeel lookAndFeel;
    SorvaneProcessor& processorRef;

    std::shared_ptr<const ArtworkSet> artwork;
    juce::Image makerLogoImage;
    juce::Image badgeLogoImage;
    juce::Image panelImage;
    juce::Image backgroundCache;

    juce::ComboBox presetBox;
    juce::TextButton prevPresetButton { "<" };
    juce::TextButton nextPresetButton { ">" };
    juce::TextButton saveButton { "SAVE" };
    juce::TextButton deleteButton { "DELETE" };
    juce::TextButton resetButton { "RESET" };
    juce::TextEditor presetNameEditor;
    int deleteCountdown = 0;
    bool deleteArmed = false;

    juce::TextButton syncButton { "SYNC" };
    juce::ComboBox modeBox;
    Knob timeKnob, divisionKnob, feedbackKnob, mixKnob, outputKnob;
    VUMeter inputMeter;
    Knob toneKnob, lowCutKnob, saturationKnob, modDepthKnob, modRateKnob;
    VUMeter outputMeter;

    juce::Label duckSourceLabel;
    juce::Label duckStatusLabel;
    juce::ComboBox duckSourceBox;
    Knob duckAmountKnob, duckAttackKnob, duckReleaseKnob, duckSensKnob;
    DuckMeter duckMeter;
    LogoBypassButton logoButton;

    std::unique_ptr<ButtonAttachment> bypassAttachment;
    std::unique_ptr<ButtonAttachment> syncAttachment;
    std::unique_ptr<ComboBoxAttachment> modeAttachment;
    std::unique_ptr<ComboBoxAttachment> duckSourceAttachment;

    std::atomic<float>* syncParam = nullptr;
    std::atomic<float>* duckSourceParam = nullptr;

    // Change detection for the refresh; -1 makes the first tick run both UI rules.
    int lastSyncOn = -1;
    float lastDelayMs = -1.0f;
    int lastDuckSource = -1;
    int lastSidechainActive = -1;

    juce::Rectangle<int> headerArea, footerArea, presetBarArea;
    juce::Rectangle<int> rowAreas[3], sectionAreas[3];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneEditor)
};
