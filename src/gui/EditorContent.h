#pragma once

#include "artwork/Artwork.h"
#include "editorcontext/EditorContext.h"
#include "gui/ControlKeys.h"
#include "gui/DuckSection.h"
#include "gui/EditBar.h"
#include "gui/EditorBackground.h"
#include "gui/EditorLayout.h"
#include "gui/FocusRing.h"
#include "gui/HintBubble.h"
#include "gui/LogoGlowSpill.h"
#include "gui/MeterColumn.h"
#include "gui/PresetBar.h"
#include "gui/TimeSection.h"
#include "gui/ToneSection.h"
#include "gui/ZoomControl.h"

// Everything inside the editor's window, laid out at the designed 880 x 660
// (the editor scales it to its zoom): the background, the preset bar, the
// three sections, the meter column, the zoom control and the logo that
// switches bypass.
class EditorContent : public juce::Component
{
public:
    EditorContent (const EditorContext& context, const ArtworkSet& artwork);
    ~EditorContent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    // A right-click on the background opens the zoom menu.
    void mouseDown (const juce::MouseEvent& event) override;

    // Draws with this artwork from now on; waits for its still images.
    void setArtwork (const ArtworkSet& artwork);

    // Renders the background cache at this many pixels per editor pixel.
    void setBackgroundScale (float pixelsPerEditorPixel);

    // Shows the zoom; a size picked from the zoom menu goes to onZoomChosen.
    void showZoom (float zoom);
    std::function<void (float)> onZoomChosen;

    // One tick of the editor's 30 Hz refresh.
    void refresh();

    // Brings every control's text and rule up to date after a preset load.
    void refreshControls();

    // The keys of the controls; the editor says where the others go.
    ControlKeys& keys() { return controlKeys; }
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

    const EditorBackground& getBackground() const { return background; }
    const EditorLayout::Areas& areas() const { return layout; }

private:
    void setUpKeyboard();
    // Whether an edit is still going on: a drag, a box's open list.
    bool editGoesOn() const;
    void layOutFooter();

    EditorBackground background;
    PresetBar presetBar;
    TimeSection timeSection;
    ToneSection toneSection;
    DuckSection duckSection;
    MeterColumn meterColumn;
    ZoomControl zoomControl;
    EditBar editBar;
    UserEdits& edits;
    LogoBypassButton logoButton;
    LogoGlowSpill logoGlowSpill { logoButton };
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> bypassAttachment;
    ControlKeys controlKeys;
    FocusRing focusRing;
    HintBubble hintBubble;

    EditorLayout::Areas layout;
    float backgroundScale = 2.0f;
};
