#pragma once

#include "artwork/Artwork.h"
#include "editorcontext/EditorContext.h"
#include "gui/EditorContent.h"
#include "gui/KstLookAndFeel.h"
#include "workarounds/x11/HostKeyboard.h"
#include "workarounds/x11/XErrorGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The plug-in's window: holds the content at the user's zoom (75 to 200 %,
// 4 : 3, remembered for the next editor), draws it with the artwork made for
// its resolution on the screen, and drives its 30 Hz refresh. The host's own
// scale comes on top of the zoom, as a transform of the whole editor.
class SorvaneEditor : public juce::AudioProcessorEditor,
                      public juce::Timer
{
public:
    SorvaneEditor (juce::AudioProcessor& processorToEdit, const EditorContext& context);
    ~SorvaneEditor() override;

    void resized() override;
    void timerCallback() override;
    void setScaleFactor (float newScale) override;
    void parentHierarchyChanged() override;
    void parentSizeChanged() override;
    void paint (juce::Graphics& g) override;

    // Keys no control used, and the editor's own mouse: whether the host
    // or the editor has the keyboard.
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    // Resizes the editor to that zoom and remembers it.
    void setZoom (float zoom);
    float getZoom() const { return zoom; }

    // Device pixels per editor pixel: the zoom times the host's and the screen's scale.
    float getDeviceScale() const;
    // The artwork resolution the editor draws with.
    Artwork::Resolution getArtworkResolution() const { return artworkResolution; }

private:
    void showZoom();
    void followDeviceScale();
    void saveZoom();
    void releaseKeyboard();
    bool passKeyToHost (const juce::KeyPress& key);
    void giveAwayControlsFocus();
    void followLv2HostWindow();

    // First in, last out: it covers the window's whole life.
    XErrorGuard xErrorGuard;
    HostKeyboard hostKeyboard;
    Kst::LookAndFeel lookAndFeel;
    const juce::File settingsFile;
    float zoom;
    float savedZoom;
    // The artwork decodes on other threads while the controls are built.
    Artwork::Resolution artworkResolution;
    std::shared_ptr<const ArtworkSet> artwork;
    EditorContent content;
    UserEdits& edits;
    int zoomSaveCountdown = 0;
    int hostWindowCheckCountdown = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneEditor)
};
