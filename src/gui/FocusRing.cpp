/*
 * Keeps an overlay ring round the component that has keyboard focus. It listens to the desktop's
 * focus changes from construction to destruction, and each change either moves the ring round the
 * new component or hides it.
 */
#include "gui/FocusRing.h"

#include "gui/KstLookAndFeel.h"

namespace
{
constexpr int ringGap = 3;
constexpr float ringThickness = 1.5f;
constexpr float ringCorner = 7.0f;
} // namespace

FocusRing::FocusRing()
{
    // The ring covers the control it marks, so clicks must pass through to it.
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (true);
    setVisible (false);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

FocusRing::~FocusRing()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void FocusRing::paint (juce::Graphics& g)
{
    const auto ring = getLocalBounds().toFloat().reduced (ringThickness);
    g.setColour (Kst::Col::gold.withAlpha (0.25f));
    g.drawRoundedRectangle (ring, ringCorner, ringThickness * 3.0f);
    g.setColour (Kst::Col::goldBright);
    g.drawRoundedRectangle (ring, ringCorner, ringThickness);
}

void FocusRing::follow (juce::Component* focused)
{
    auto* parent = getParentComponent();
    if (focused == nullptr || parent == nullptr || ! parent->isParentOf (focused))
    {
        setVisible (false);
        return;
    }

    const auto area = parent->getLocalArea (focused, focused->getLocalBounds());
    // Grows the area by 3 + 1 pixels a side, so a 90 x 20 control gets a 98 x 28 ring.
    setBounds (area.expanded (ringGap + (int) ringThickness));
    setVisible (true);
    // Passing false raises the ring without giving it the focus it is tracking.
    toFront (false);
}

void FocusRing::globalFocusChanged (juce::Component* focusedComponent)
{
    follow (focusedComponent);
}
