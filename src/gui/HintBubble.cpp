/*
 * Polls the mouse, finds the nearest component with hint text at or above the one under the
 * pointer, and shows that text once the pointer has rested there long enough. The control being
 * timed and the moment its wait began are kept between polls; a change of control hides the bubble
 * and restarts the wait. Showing measures the text and places the bubble in the parent's
 * coordinates, and painting lays the stored text out again at the final width.
 */
#include "gui/HintBubble.h"

#include "gui/KstLookAndFeel.h"

namespace
{
constexpr int pollHz = 20;
constexpr int gap = 6;
constexpr int padding = 8;
constexpr int maxWidth = 240;
constexpr float fontHeight = 12.0f;

juce::String hintOf (juce::Component* component)
{
    // A control's parts (a knob's text box) show the control's hint.
    for (; component != nullptr; component = component->getParentComponent())
        if (auto* client = dynamic_cast<juce::TooltipClient*> (component))
            if (const auto text = client->getTooltip(); text.isNotEmpty())
                return text;
    return {};
}

// Makes the same climb as hintOf but returns the owner of the text, so moving between parts of a
// control that have no hint of their own does not restart the wait.
juce::Component* controlWithHint (juce::Component* component)
{
    for (; component != nullptr; component = component->getParentComponent())
        if (auto* client = dynamic_cast<juce::TooltipClient*> (component); client != nullptr && client->getTooltip().isNotEmpty())
            return component;
    return nullptr;
}
} // namespace

HintBubble::HintBubble()
{
    // Without this the bubble could itself become the component under the mouse.
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (true);
    setVisible (false);
    startTimerHz (pollHz);
}

void HintBubble::timerCallback()
{
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    // A drag counts as pointing at nothing: the bubble hides, and the full wait starts again after
    // release.
    follow (mouse.isDragging() ? nullptr : mouse.getComponentUnderMouse(), juce::Time::getMillisecondCounterHiRes());
}

void HintBubble::follow (juce::Component* underPointer, double nowMs)
{
    auto* parent = getParentComponent();
    auto* control = parent != nullptr && parent->isParentOf (underPointer) ? controlWithHint (underPointer) : nullptr;

    // The safe pointer reads as null once its control is deleted, so no stale address is compared.
    if (control != resting.getComponent())
    {
        resting = control;
        restingSinceMs = nowMs;
        setVisible (false);
        return;
    }

    if (control != nullptr && ! isVisible() && nowMs - restingSinceMs >= restMs)
        showFor (*control, hintOf (control));
}

void HintBubble::showFor (juce::Component& control, const juce::String& text)
{
    hint = text;
    const auto font = Kst::makeFont (fontHeight, false, 0.02f);
    juce::AttributedString layoutText;
    layoutText.append (hint, font, Kst::Col::text);
    juce::TextLayout layout;
    layout.createLayout (layoutText, (float) (maxWidth - 2 * padding));
    // Rounding up keeps fractions of a pixel from cutting the text: a layout 100.2 wide gives 101
    // + 16 = 117, and the cap is 240.
    const auto width = juce::jmin (maxWidth, (int) std::ceil (layout.getWidth()) + 2 * padding);
    const auto height = (int) std::ceil (layout.getHeight()) + 2 * padding;

    // Below the control, or above it where the editor ends: never on it.
    auto* parent = getParentComponent();
    const auto area = parent->getLocalArea (&control, control.getLocalBounds());
    auto y = area.getBottom() + gap;
    if (y + height > parent->getHeight())
        y = area.getY() - gap - height;
    // In a parent 600 wide, a bubble 200 wide centred on 560 would start at 460 and is held at
    // 400. The inner maximum keeps the upper limit from going negative when the bubble is wider
    // than the parent.
    const auto x = juce::jlimit (0, juce::jmax (0, parent->getWidth() - width), area.getCentreX() - width / 2);

    setBounds (x, y, width, height);
    setVisible (true);
    toFront (false);
    repaint();
}

void HintBubble::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (0.5f);
    g.setColour (Kst::Col::panel.withAlpha (0.96f));
    g.fillRoundedRectangle (area, 5.0f);
    g.setColour (Kst::Col::gold.withAlpha (0.8f));
    g.drawRoundedRectangle (area, 5.0f, 1.0f);

    juce::AttributedString text;
    text.append (hint, Kst::makeFont (fontHeight, false, 0.02f), Kst::Col::text);
    juce::TextLayout layout;
    layout.createLayout (text, (float) (getWidth() - 2 * padding));
    layout.draw (g, getLocalBounds().reduced (padding).toFloat());
}
