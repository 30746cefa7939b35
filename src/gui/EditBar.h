#pragma once

#include "state/UserEdits.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The footer's everyday editing: UNDO and REDO, and the A / B comparison
// with the letter in force lit and a copy of it to the other.
class EditBar : public juce::Component
{
public:
    explicit EditBar (UserEdits& edits);

    void resized() override;

    // Follows the history and the slots; called by the editor's refresh.
    void refresh();

    // The width its buttons take at the footer's height.
    static constexpr int width = 246;

    std::vector<juce::Component*> keyboardControls();

private:
    UserEdits& edits;
    juce::TextButton undoButton { "UNDO" }, redoButton { "REDO" };
    juce::TextButton aButton { "A" }, bButton { "B" }, copyButton;
};
