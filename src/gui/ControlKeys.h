#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>
#include <vector>

// The editor's keys while it has the keyboard. Tab and Shift+Tab walk the
// controls in reading order; a focused knob moves on the arrows (1 % of its
// travel, 0.1 % with Shift), PageUp / PageDown (10 %) and Home / End (its
// ends); Enter opens a focused box or presses a focused button; Escape hands
// the keyboard back; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. Every
// other key, Space above all, is the host's.
class ControlKeys : public juce::KeyListener
{
public:
    ~ControlKeys() override { setControls ({}); }

    // The controls Tab walks, in reading order; each gets this listener.
    void setControls (std::vector<juce::Component*> controlsInOrder);
    const std::vector<juce::Component*>& controls() const { return order; }

    // Focuses the first (or, backwards, the last) control that can take it.
    void focusFirst (bool forwards);

    bool keyPressed (const juce::KeyPress& key, juce::Component* control) override;

    // Hands a key to the host; true when it took it.
    std::function<bool (const juce::KeyPress&)> passToHost;
    // Gives the keyboard back to the host.
    std::function<void()> releaseKeyboard;
    // A control the keys change; keys on a knob come in bursts.
    std::function<void (juce::Component& control, bool partOfABurst)> onTouch;
    // Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y.
    std::function<void()> onUndo, onRedo;

private:
    void focusNext (juce::Component& from, bool forwards);
    void touch (juce::Component& control, bool partOfABurst);
    // The undo or redo a key asks for, or nothing.
    std::function<void()>* stepOfHistory (const juce::KeyPress& key);

    std::vector<juce::Component*> order;
};

// Where a key moves a knob, or nothing for a key a knob does not use.
std::optional<double> knobValueAfterKey (juce::Slider& knob, const juce::KeyPress& key);

// A keyboard focus traverser over the controls only, which never focuses one
// by itself: the editor takes no control's focus when it opens or when a
// click lands beside the controls.
class ControlTraverser : public juce::ComponentTraverser
{
public:
    explicit ControlTraverser (const ControlKeys& controlKeys) : keys (controlKeys) {}

    juce::Component* getDefaultComponent (juce::Component*) override { return nullptr; }
    juce::Component* getNextComponent (juce::Component* current) override;
    juce::Component* getPreviousComponent (juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents (juce::Component*) override { return keys.controls(); }

private:
    const ControlKeys& keys;
};
