/*
 * Wires five buttons to the UserEdits object it is given and shows that object's state back on
 * them. A click goes to edits, and for all but the copy button refresh() then reads the outcome at
 * once. The constructor ends with a refresh() because the copy button has no text before it.
 * Changes made elsewhere show only after another refresh().
 */
#include "gui/EditBar.h"

#include "parameters/ControlHints.h"

EditBar::EditBar (UserEdits& userEdits) : edits (userEdits)
{
    const std::pair<juce::TextButton*, const char*> buttons[] = {
        { &undoButton, ControlHints::undo },
        { &redoButton, ControlHints::redo },
        { &aButton, ControlHints::compareA },
        { &bButton, ControlHints::compareB },
        { &copyButton, ControlHints::compareCopy },
    };
    for (const auto& [button, hint] : buttons)
    {
        button->setComponentID (juce::String (hint) + "Button");
        button->setTooltip (ControlHints::hintFor (hint));
        addAndMakeVisible (button);
    }

    undoButton.onClick = [this]
    {
        edits.undo();
        refresh();
    };
    redoButton.onClick = [this]
    {
        edits.redo();
        refresh();
    };
    // The letter in force does nothing; the other switches to its settings.
    const auto switchTo = [this] (CompareSlots::Letter letter)
    {
        if (edits.inForce() != letter)
            edits.switchCompare();
        refresh();
    };
    // Both handlers hold their own copy of switchTo: it is a local of the constructor, so a
    // reference to it would dangle by the first click.
    aButton.onClick = [switchTo]
    { switchTo (CompareSlots::Letter::a); };
    bButton.onClick = [switchTo]
    { switchTo (CompareSlots::Letter::b); };
    copyButton.onClick = [this]
    { edits.copyCompare(); };

    refresh();
}

void EditBar::resized()
{
    constexpr int wordWidth = 52, letterWidth = 26, copyWidth = 48, gap = 4, groupGap = 18;
    auto area = getLocalBounds();
    // Each cut starts where the last one ended: REDO begins at 52 + 4 = 56 and A at 56 + 52 + 18 =
    // 126.
    undoButton.setBounds (area.removeFromLeft (wordWidth));
    area.removeFromLeft (gap);
    redoButton.setBounds (area.removeFromLeft (wordWidth));
    area.removeFromLeft (groupGap);
    aButton.setBounds (area.removeFromLeft (letterWidth));
    area.removeFromLeft (gap);
    bButton.setBounds (area.removeFromLeft (letterWidth));
    area.removeFromLeft (gap);
    copyButton.setBounds (area.removeFromLeft (copyWidth));
}

void EditBar::refresh()
{
    for (auto [button, enabled] : { std::pair (&undoButton, edits.canUndo()), std::pair (&redoButton, edits.canRedo()) })
    {
        button->setEnabled (enabled);
        button->setAlpha (enabled ? 1.0f : 0.4f);
    }

    const auto aInForce = edits.inForce() == CompareSlots::Letter::a;
    // Without dontSendNotification a changed toggle state would count as a click, run onClick and
    // come back into refresh().
    aButton.setToggleState (aInForce, juce::dontSendNotification);
    bButton.setToggleState (! aInForce, juce::dontSendNotification);
    // The text points from the letter in force to the other one. The arrow is not ASCII, so the
    // literal has to go through fromUTF8.
    copyButton.setButtonText (juce::String::fromUTF8 (aInForce ? "A\u2192B" : "B\u2192A"));
}

std::vector<juce::Component*> EditBar::keyboardControls()
{
    return { &undoButton, &redoButton, &aButton, &bButton, &copyButton };
}
