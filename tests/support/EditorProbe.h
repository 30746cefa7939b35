/*
 * Gives tests direct access to a SorvaneEditor's widgets, images, layout areas and delete state by
 * binding a reference to each of the editor's own members. Nothing is copied, so a read shows the
 * editor's present state and a write changes it. The editor must therefore outlive the probe.
 */
#pragma once

#include "gui/PluginEditor.h"

// The editor's parts as the tests reach them: one reference per member.
struct EditorProbe
{
    // The initialisers follow the order in which the members are declared, which is the order C++
    // uses whatever is written here. A new member needs both a declaration and an initialiser, as
    // a reference cannot be left unbound.
    explicit EditorProbe (SorvaneEditor& e)
        : editor (e),
          badgeLogoImage (e.badgeLogoImage),
          panelImage (e.panelImage),
          backgroundCache (e.backgroundCache),
          presetBox (e.presetBox),
          prevPresetButton (e.prevPresetButton),
          nextPresetButton (e.nextPresetButton),
          saveButton (e.saveButton),
          deleteButton (e.deleteButton),
          resetButton (e.resetButton),
          presetNameEditor (e.presetNameEditor),
          deleteCountdown (e.deleteCountdown),
          deleteArmed (e.deleteArmed),
          syncButton (e.syncButton),
          modeBox (e.modeBox),
          timeKnob (e.timeKnob),
          divisionKnob (e.divisionKnob),
          feedbackKnob (e.feedbackKnob),
          mixKnob (e.mixKnob),
          outputKnob (e.outputKnob),
          inputMeter (e.inputMeter),
          toneKnob (e.toneKnob),
          lowCutKnob (e.lowCutKnob),
          saturationKnob (e.saturationKnob),
          modDepthKnob (e.modDepthKnob),
          modRateKnob (e.modRateKnob),
          outputMeter (e.outputMeter),
          duckSourceLabel (e.duckSourceLabel),
          duckStatusLabel (e.duckStatusLabel),
          duckSourceBox (e.duckSourceBox),
          duckAmountKnob (e.duckAmountKnob),
          duckAttackKnob (e.duckAttackKnob),
          duckReleaseKnob (e.duckReleaseKnob),
          duckSensKnob (e.duckSensKnob),
          duckMeter (e.duckMeter),
          logoButton (e.logoButton),
          headerArea (e.headerArea),
          footerArea (e.footerArea),
          presetBarArea (e.presetBarArea),
          rowAreas (e.rowAreas),
          sectionAreas (e.sectionAreas)
    {
    }

    // What the editor does after a save or a delete; another instance's
    // changes to the preset folder show up only then.
    void refreshPresetList() { editor.refreshPresetList(); }

    SorvaneEditor& editor;
    // A juce::Image is a shared handle. Through the reference a test sees an image the editor
    // assigns later, where a copied handle would still hold the old one.
    juce::Image& badgeLogoImage;
    juce::Image& panelImage;
    juce::Image& backgroundCache;
    juce::ComboBox& presetBox;
    juce::TextButton& prevPresetButton;
    juce::TextButton& nextPresetButton;
    juce::TextButton& saveButton;
    juce::TextButton& deleteButton;
    juce::TextButton& resetButton;
    juce::TextEditor& presetNameEditor;
    // References even for plain values: a copied int or bool would stay at what it was when the
    // probe was built.
    int& deleteCountdown;
    bool& deleteArmed;
    juce::TextButton& syncButton;
    juce::ComboBox& modeBox;
    // Knob is a type nested in the editor, so its parts are reached through this reference.
    SorvaneEditor::Knob& timeKnob;
    SorvaneEditor::Knob& divisionKnob;
    SorvaneEditor::Knob& feedbackKnob;
    SorvaneEditor::Knob& mixKnob;
    SorvaneEditor::Knob& outputKnob;
    VUMeter& inputMeter;
    SorvaneEditor::Knob& toneKnob;
    SorvaneEditor::Knob& lowCutKnob;
    SorvaneEditor::Knob& saturationKnob;
    SorvaneEditor::Knob& modDepthKnob;
    SorvaneEditor::Knob& modRateKnob;
    VUMeter& outputMeter;
    juce::Label& duckSourceLabel;
    juce::Label& duckStatusLabel;
    juce::ComboBox& duckSourceBox;
    SorvaneEditor::Knob& duckAmountKnob;
    SorvaneEditor::Knob& duckAttackKnob;
    SorvaneEditor::Knob& duckReleaseKnob;
    SorvaneEditor::Knob& duckSensKnob;
    DuckMeter& duckMeter;
    LogoBypassButton& logoButton;
    // These rectangles follow the editor's member when it is assigned anew, so they can be read
    // again after a new layout without building another probe.
    juce::Rectangle<int>& headerArea;
    juce::Rectangle<int>& footerArea;
    juce::Rectangle<int>& presetBarArea;
    // A reference to the whole array keeps its length in the type: range-for works on it, and a
    // different number of rows in the editor stops the build here.
    juce::Rectangle<int> (&rowAreas)[3];
    juce::Rectangle<int> (&sectionAreas)[3];
};
