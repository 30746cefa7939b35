/*
 * Builds the editor's controls, connects them to the context's parameters and edit history, and
 * lays them out over the background. The editor drives it through refresh(), which moves the
 * history on and then lets the parts show their state. Layout, artwork and scale changes each
 * rebuild the background from the current size and backgroundScale. The constructor leaves the
 * size at zero, so the first picture is rendered by the first resized().
 */
#include "gui/EditorContent.h"

#include "parameters/ControlHints.h"

EditorContent::EditorContent (const EditorContext& context, const ArtworkSet& artwork)
    : presetBar (context.presets),
      timeSection (context.parameters, context.gestures, context.feed),
      toneSection (context.parameters),
      duckSection (context.parameters, context.feed),
      meterColumn (context.parameters, context.feed),
      editBar (context.edits),
      edits (context.edits)
{
    setComponentID ("content");

    presetBar.setComponentID ("presetBar");
    timeSection.setComponentID ("timeSection");
    toneSection.setComponentID ("toneSection");
    duckSection.setComponentID ("duckSection");
    meterColumn.setComponentID ("meterColumn");
    logoButton.setComponentID ("logoButton");
    logoGlowSpill.setComponentID ("logoGlowSpill");
    zoomControl.setComponentID ("zoomControl");
    editBar.setComponentID ("editBar");

    for (auto* component : std::initializer_list<juce::Component*> { &presetBar, &timeSection, &toneSection, &duckSection, &meterColumn })
        addAndMakeVisible (component);

    presetBar.onPresetLoaded = [this]
    { refreshControls(); };

    // Behind the footer's controls: the logo's glow where it spreads past the logo.
    addAndMakeVisible (logoGlowSpill);

    // onZoomChosen is looked up at the time of the choice, so the owner can set it after
    // construction; while it is empty, a choice does nothing.
    zoomControl.onZoomChosen = [this] (float zoom)
    {
        if (onZoomChosen != nullptr)
            onZoomChosen (zoom);
    };
    addAndMakeVisible (editBar);
    zoomControl.setTooltip (ControlHints::hintFor (ControlHints::editorSize));
    addAndMakeVisible (zoomControl);

    logoButton.setTooltip (ControlHints::hintFor (Param::bypass.id));
    addAndMakeVisible (logoButton);
    bypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (context.parameters, Param::bypass.id, logoButton);

    setUpKeyboard();

    // Taken once the controls are built: the still images decoded meanwhile.
    setArtwork (artwork);
}

void EditorContent::setUpKeyboard()
{
    // The controls keep the keyboard among themselves; windows around the
    // editor never hand it to one of them.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    logoButton.setWantsKeyboardFocus (false);

    // This list leaves out the logo, which takes no keyboard focus. A new control has to be added
    // here to be known to controlKeys, and a new combo box also for editGoesOn() to notice its
    // open list.
    std::vector<juce::Component*> order;
    for (auto&& controls : { presetBar.keyboardControls(), timeSection.keyboardControls(), toneSection.keyboardControls(), duckSection.keyboardControls() })
        order.insert (order.end(), controls.begin(), controls.end());
    order.push_back (&meterColumn.outputControl());
    for (auto* control : editBar.keyboardControls())
        order.push_back (control);
    order.push_back (&zoomControl);
    controlKeys.setControls (std::move (order));

    controlKeys.onTouch = [this] (juce::Component& control, bool partOfABurst)
    { edits.touched (&control, partOfABurst); };
    // The undo and redo keys act on the same history as the bar's buttons, so the bar is refreshed
    // at once instead of at the next tick.
    controlKeys.onUndo = [this]
    {
        edits.undo();
        editBar.refresh();
    };
    controlKeys.onRedo = [this]
    {
        edits.redo();
        editBar.refresh();
    };

    // Added last and hidden, so that they lie above the other children once they are shown.
    addChildComponent (focusRing);
    addChildComponent (hintBubble);
}

// By default a component that is no focus container passes this request to its parent, which is
// how it gets here from controls nested in the sections.
std::unique_ptr<juce::ComponentTraverser> EditorContent::createKeyboardFocusTraverser()
{
    return std::make_unique<ControlTraverser> (controlKeys);
}

void EditorContent::setArtwork (const ArtworkSet& artwork)
{
    // The strip is handed over as it is, while the still images below are fetched with get()
    // first.
    meterColumn.setFilmstrip (artwork.vuStrip);
    background.setImages (artwork.panel.get(), artwork.makerLogo.get());
    background.shareWith (artwork);
    // Must follow setImages() and shareWith(), since it renders from what they stored.
    background.rebuild (getWidth(), getHeight(), backgroundScale);
    logoButton.setLogoImage (artwork.badgeLogo.get());
    repaint();
}

EditorContent::~EditorContent()
{
    // The attachment refers to logoButton and the parameter, so it is let go while both still
    // exist.
    bypassAttachment.reset();
    background.releaseCache();
}

void EditorContent::paint (juce::Graphics& g)
{
    background.paint (g, layout, getWidth(), getHeight());
}

void EditorContent::resized()
{
    background.rebuild (getWidth(), getHeight(), backgroundScale);

    layout = EditorLayout::areasFor (getLocalBounds());
    presetBar.setBounds (layout.presetBar);
    timeSection.setBounds (layout.sections[0]);
    toneSection.setBounds (layout.sections[1]);
    duckSection.setBounds (layout.sections[2]);
    meterColumn.setBounds (layout.meterColumn);
    layOutFooter();
    // The focused control may just have moved, so the ring is placed again after all the bounds
    // are set.
    focusRing.follow (juce::Component::getCurrentlyFocusedComponent());
}

void EditorContent::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isPopupMenu())
        zoomControl.showMenu();
}

void EditorContent::setBackgroundScale (float pixelsPerEditorPixel)
{
    // Rendering is costly, so an unchanged scale is ignored. A scale set before the first layout
    // is kept for resized() to use.
    if (juce::approximatelyEqual (pixelsPerEditorPixel, backgroundScale))
        return;

    backgroundScale = pixelsPerEditorPixel;
    background.rebuild (getWidth(), getHeight(), backgroundScale);
    repaint();
}

void EditorContent::showZoom (float zoom)
{
    zoomControl.showZoom (zoom);
}

void EditorContent::layOutFooter()
{
    // The emblem's aspect ratio sets the button's width at the footer's height.
    const auto& footer = layout.footer;
    // With the footer at y 620 and 40 px high, the logo is 32 px high, starts at y 624 and ends 24
    // px before the right edge. It is placed first because the zoom box takes its x from it.
    const auto height = juce::jmax (0, footer.getHeight() - 8);
    const auto width = logoButton.widthForHeight (height);
    const auto right = footer.getX() + juce::jmax (0, footer.getWidth() - 24);
    logoButton.setBounds (right - width, footer.getY() + 4, width, height);

    // Left of the logo, centred in the footer's height.
    constexpr int zoomWidth = 60, zoomHeight = 22, zoomGap = 12;
    zoomControl.setBounds (logoButton.getX() - zoomGap - zoomWidth, footer.getCentreY() - zoomHeight / 2, zoomWidth, zoomHeight);

    // In the middle of the footer, between the name and the size box.
    editBar.setBounds (footer.getCentreX() - EditBar::width / 2, footer.getCentreY() - zoomHeight / 2, EditBar::width, zoomHeight);
}

bool EditorContent::editGoesOn() const
{
    // This asks for the mouse buttons as such, not for a drag on a certain control, so a press
    // elsewhere counts as well.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return true;
    for (auto* control : controlKeys.controls())
        if (auto* box = dynamic_cast<juce::ComboBox*> (control); box != nullptr && box->isPopupActive())
            return true;
    return false;
}

void EditorContent::refresh()
{
    // The tick comes before editBar.refresh(), so the bar shows undo and redo as this tick leaves
    // them.
    edits.tick (editGoesOn());
    editBar.refresh();
    meterColumn.refresh();
    timeSection.refresh();
    duckSection.refresh();
    presetBar.tick();
}

void EditorContent::refreshControls()
{
    timeSection.updateKnobTexts();
    meterColumn.updateKnobTexts();
    toneSection.updateKnobTexts();
    duckSection.updateKnobTexts();
    timeSection.updateSyncDependentUI();
    duckSection.updateDuckUI();
}
