#include "gui/PluginEditor.h"

#include "gui/Zoom.h"
#include "gui/ZoomSettings.h"
#include "workarounds/x11/HostWindowSize.h"

#include <cmath>

namespace
{
constexpr int refreshRateHz = 30;
// A dragged size is remembered once it has rested for half a second.
constexpr int zoomSaveDelayTicks = refreshRateHz / 2;
// How often an LV2 host's window is measured: five times a second.
constexpr int hostWindowCheckTicks = refreshRateHz / 5;

juce::Rectangle<int> sizeAt (float zoom)
{
    return { juce::roundToInt ((float) EditorLayout::width * zoom), juce::roundToInt ((float) EditorLayout::height * zoom) };
}

// Hosts convert the window through their scale and round it to whole pixels,
// and the 4 : 3 constrainer rounds once more: up to two pixels either way.
bool isRoundedSizeOf (float zoom, juce::Rectangle<int> size)
{
    constexpr float roundingPixels = 2.0f;
    return std::abs ((float) size.getWidth() - (float) EditorLayout::width * zoom) <= roundingPixels
           && std::abs ((float) size.getHeight() - (float) EditorLayout::height * zoom) <= roundingPixels;
}

// The background cache keeps at least twice the editor's pixels, as at 100 %.
float backgroundScaleFor (float deviceScale)
{
    return juce::jmax (2.0f, deviceScale);
}
} // namespace

SorvaneEditor::SorvaneEditor (juce::AudioProcessor& processorToEdit, const EditorContext& context)
    : juce::AudioProcessorEditor (processorToEdit),
      settingsFile (ZoomSettings::defaultFile()),
      zoom (ZoomSettings::load (settingsFile)),
      savedZoom (zoom),
      artworkResolution (Artwork::resolutionFor (zoom)),
      artwork (Artwork::acquire (artworkResolution)),
      content (context, *artwork),
      edits (context.edits)
{
    setLookAndFeel (&lookAndFeel);
    lookAndFeel.setKnobFilmstrip (artwork->knobStrip);
    addAndMakeVisible (content);
    // Children copy some colours when created, before they join the editor
    // and its look and feel: let them take the plug-in's colours now.
    sendLookAndFeelChange();

    content.setBounds (0, 0, EditorLayout::width, EditorLayout::height);
    content.onZoomChosen = [this] (float chosen)
    { setZoom (chosen); };
    content.keys().passToHost = [this] (const juce::KeyPress& key)
    { return passKeyToHost (key); };
    content.keys().releaseKeyboard = [this]
    { releaseKeyboard(); };
    addMouseListener (this, true);

    // The remembered size comes before the limits: setting them would
    // otherwise pass the editor through the smallest size, and drawing at
    // that size from 150 % would decode the other artwork on the way.
    setSize (sizeAt (zoom).getWidth(), sizeAt (zoom).getHeight());

    // Resizable when the LV2 helper writes the UI's description too, so
    // hosts let the user drag the window's corner.
    setResizable (true, true);
    const auto smallest = sizeAt (Zoom::minimum), largest = sizeAt (Zoom::maximum);
    setResizeLimits (smallest.getWidth(), smallest.getHeight(), largest.getWidth(), largest.getHeight());
    getConstrainer()->setFixedAspectRatio ((double) EditorLayout::width / (double) EditorLayout::height);

    zoomSaveCountdown = 0;
    content.refreshControls();
    startTimerHz (refreshRateHz);
}

SorvaneEditor::~SorvaneEditor()
{
    stopTimer();

    // Given away now, so that no control hands it on while the window goes.
    giveAwayControlsFocus();

    if (zoomSaveCountdown > 0)
        saveZoom();

    // The images go before the look and feel that draws with them.
    lookAndFeel.setKnobFilmstrip ({});
    setLookAndFeel (nullptr);
}

void SorvaneEditor::resized()
{
    // The content keeps its designed size and is scaled to the window. A size
    // a host's rounding put near the zoom's is still that zoom, taken at its
    // exact size: else each change of the host's scale would move the zoom.
    // Any other size a host gives (its window's corner is free) shows the
    // largest zoom that fits, centred.
    const auto exact = sizeAt (zoom);
    if (isRoundedSizeOf (zoom, getLocalBounds()) && getLocalBounds() != exact)
    {
        setSize (exact.getWidth(), exact.getHeight());
        return;
    }

    if (! isRoundedSizeOf (zoom, getLocalBounds()))
        zoom = Zoom::limited (juce::jmin ((float) getWidth() / (float) EditorLayout::width,
                                          (float) getHeight() / (float) EditorLayout::height));
    showZoom();
}

void SorvaneEditor::setZoom (float newZoom)
{
    // Set first: the size it gives may lie within a host's rounding of the old one.
    zoom = Zoom::limited (newZoom);
    const auto exact = sizeAt (zoom);
    if (getLocalBounds() != exact)
        setSize (exact.getWidth(), exact.getHeight());
    else
        showZoom();
    saveZoom();
}

// Shows the content at the zoom, centred in the window.
void SorvaneEditor::showZoom()
{
    const auto margin = getLocalBounds().getBottomRight() - sizeAt (zoom).getBottomRight();
    const auto exact = juce::approximatelyEqual (zoom, 1.0f) && margin.isOrigin();
    content.setTransform (exact ? juce::AffineTransform()
                                : juce::AffineTransform::scale (zoom).translated ((float) (margin.x / 2), (float) (margin.y / 2)));
    content.showZoom (zoom);
    followDeviceScale();

    if (! juce::approximatelyEqual (zoom, savedZoom))
        zoomSaveCountdown = zoomSaveDelayTicks;
}

void SorvaneEditor::saveZoom()
{
    zoomSaveCountdown = 0;
    if (ZoomSettings::save (settingsFile, zoom))
        savedZoom = zoom;
}

void SorvaneEditor::setScaleFactor (float newScale)
{
    juce::AudioProcessorEditor::setScaleFactor (newScale);
    followDeviceScale();
}

void SorvaneEditor::parentHierarchyChanged()
{
    if (getPeer() != nullptr)
        xErrorGuard.editorIsOnScreen();

    // On a screen of its own the window may have a scale of its own.
    followDeviceScale();
}

void SorvaneEditor::paint (juce::Graphics& g)
{
    // Only the margin of a window that is not 4 : 3 shows, in the colours
    // the editor's own background starts from. The content covers the
    // rest: its repaints (the meters', 30 times a second) leave this alone.
    const auto shown = getLocalArea (&content, content.getLocalBounds().toFloat());
    const auto covered = juce::Rectangle<int>::leftTopRightBottom ((int) std::ceil (shown.getX()), (int) std::ceil (shown.getY()), (int) std::floor (shown.getRight()), (int) std::floor (shown.getBottom()));
    if (covered.contains (g.getClipBounds()))
        return;

    g.excludeClipRegion (covered);
    g.setGradientFill (juce::ColourGradient::vertical (Kst::Col::bg, 0.0f, Kst::Col::panel, (float) getHeight()));
    g.fillAll();
}

bool SorvaneEditor::keyPressed (const juce::KeyPress& key)
{
    // Keys a text field left unused, like Ctrl+S while naming a preset.
    return passKeyToHost (key);
}

void SorvaneEditor::mouseEnter (const juce::MouseEvent&)
{
    hostKeyboard.noteHostFocus (*this);
}

void SorvaneEditor::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails&)
{
    // Heard for every control: a wheel's turns on one are one step to undo.
    edits.touched (event.originalComponent, true);
}

void SorvaneEditor::mouseDown (const juce::MouseEvent& event)
{
    edits.touched (event.originalComponent, false);

    // JUCE's window takes the keyboard on every press; only the control
    // clicked, a text field it opened or one still being typed in keeps it.
    auto* focused = getCurrentlyFocusedComponent();
    auto* clicked = event.originalComponent;
    if (focused == nullptr || ! isParentOf (focused))
    {
        releaseKeyboard();
        return;
    }

    const auto typing = dynamic_cast<juce::TextEditor*> (focused) != nullptr;
    const auto onTheControl = clicked != nullptr && (clicked == focused || clicked->isParentOf (focused) || focused->isParentOf (clicked));
    if (! typing && ! onTheControl)
        releaseKeyboard();
}

bool SorvaneEditor::passKeyToHost (const juce::KeyPress& key)
{
    if (! hostKeyboard.passToHost (key))
        return false;
    giveAwayControlsFocus();
    return true;
}

void SorvaneEditor::giveAwayControlsFocus()
{
    if (auto* focused = getCurrentlyFocusedComponent(); focused != nullptr && isParentOf (focused))
        focused->giveAwayKeyboardFocus();
}

void SorvaneEditor::releaseKeyboard()
{
    giveAwayControlsFocus();
    hostKeyboard.giveFocusToHost (*this);
}

void SorvaneEditor::parentSizeChanged()
{
    // The LV2 wrapper holds the editor at 4 : 3 inside a window the host
    // sized freely and paints the rest black: the editor takes the whole
    // window and fits its zoom in it, as in any other host.
    auto* parent = getParentComponent();
    if (processor.wrapperType != juce::AudioProcessor::wrapperType_LV2 || parent == nullptr)
        return;

    const auto window = getLocalArea (parent, parent->getLocalBounds()).withZeroOrigin();
    if (getLocalBounds() != window)
        setBounds (window);
}

float SorvaneEditor::getDeviceScale() const
{
    auto scale = juce::Component::getApproximateScaleFactorForComponent (&content);
    if (auto* peer = getPeer())
        scale *= (float) peer->getPlatformScaleFactor();
    return scale;
}

// Keeps the artwork and the background cache at the resolution they are seen at.
void SorvaneEditor::followDeviceScale()
{
    const auto deviceScale = getDeviceScale();
    const auto resolution = Artwork::resolutionFor (deviceScale);

    if (resolution != artworkResolution)
    {
        artworkResolution = resolution;
        artwork = Artwork::acquire (resolution);
        lookAndFeel.setKnobFilmstrip (artwork->knobStrip);
        content.setArtwork (*artwork);
    }

    content.setBackgroundScale (backgroundScaleFor (deviceScale));
}

void SorvaneEditor::timerCallback()
{
    content.refresh();
    // The window may have moved to a screen of another scale.
    followDeviceScale();

    if (zoomSaveCountdown > 0 && --zoomSaveCountdown == 0)
        saveZoom();

    if (++hostWindowCheckCountdown >= hostWindowCheckTicks)
    {
        hostWindowCheckCountdown = 0;
        followLv2HostWindow();
    }
}

// An LV2 host that resizes its window tells the UI nothing, and JUCE's
// wrapper keeps its own window at the editor's size: the wrapper is given
// the host window's size, and the editor fills it as in any other host.
void SorvaneEditor::followLv2HostWindow()
{
    auto* wrapper = getParentComponent();
    if (processor.wrapperType != juce::AudioProcessor::wrapperType_LV2 || wrapper == nullptr || wrapper->getPeer() == nullptr)
        return;

    const auto hostWindow = hostWindowSizeAround (*wrapper);
    if (! hostWindow || hostWindow->isEmpty())
        return;

    const auto scale = (float) wrapper->getPeer()->getPlatformScaleFactor();
    const auto size = (hostWindow->toFloat() / scale).toNearestInt();
    if (size.getWidth() != wrapper->getWidth() || size.getHeight() != wrapper->getHeight())
        wrapper->setSize (size.getWidth(), size.getHeight());
}
