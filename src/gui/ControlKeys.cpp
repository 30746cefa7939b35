/*
 * Turns key presses on the editor's controls into focus moves, value changes, clicks and undo
 * steps, and offers the rest to the host. One object listens on each control in its list, and that
 * list is both the Tab order and what ControlTraverser reads. A key is tried in turn as Tab,
 * Escape, undo or redo, a knob move and Enter, and the first match ends the search. The outward
 * effects go through callbacks, which are tested before each call and so may be left empty.
 */
#include "gui/ControlKeys.h"

#include <algorithm>
#include <cmath>

namespace
{
// Steps in proportions of a knob's travel.
constexpr double arrowStep = 0.01;
constexpr double fineStep = 0.001;
constexpr double pageStep = 0.1;

// Both tests take the parents into account, so a control in a hidden or disabled panel is passed
// over too.
bool canTakeFocus (const juce::Component& control)
{
    return control.isShowing() && control.isEnabled();
}

std::optional<double> travelStep (const juce::KeyPress& key)
{
    // Shift refines the arrows only; PageUp and PageDown move by 0.1 with or without it.
    const auto arrow = key.getModifiers().isShiftDown() ? fineStep : arrowStep;
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        return arrow;
    if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        return -arrow;
    if (code == juce::KeyPress::pageUpKey)
        return pageStep;
    if (code == juce::KeyPress::pageDownKey)
        return -pageStep;
    return std::nullopt;
}

// A stepped knob (DIVISION) moves by at least one of its steps.
double onStep (const juce::Slider& knob, double target, double direction)
{
    // An interval of zero means a continuous knob, which takes the target as it is.
    const auto interval = knob.getInterval();
    if (interval <= 0.0)
        return target;

    const auto minimum = knob.getMinimum();
    const auto snapped = minimum + interval * std::round ((target - minimum) / interval);
    // With steps of 1 from 0 and the knob at 5, a target of 5.17 snaps back to 5 and the key would
    // do nothing. The knob then goes one whole interval in the key's direction, to 6, held within
    // its ends.
    if (! juce::approximatelyEqual (snapped, knob.getValue()))
        return snapped;
    return juce::jlimit (minimum, knob.getMaximum(), knob.getValue() + std::copysign (interval, direction));
}

bool hasCommandModifier (const juce::KeyPress& key)
{
    // Shift is left out on purpose: it selects the fine step and turns Tab backwards.
    return key.getModifiers().isCtrlDown() || key.getModifiers().isAltDown();
}
} // namespace

std::optional<double> knobValueAfterKey (juce::Slider& knob, const juce::KeyPress& key)
{
    if (hasCommandModifier (key))
        return std::nullopt;
    if (key.getKeyCode() == juce::KeyPress::homeKey)
        return knob.getMinimum();
    if (key.getKeyCode() == juce::KeyPress::endKey)
        return knob.getMaximum();

    const auto step = travelStep (key);
    if (! step)
        return std::nullopt;

    // The step is added to the proportion of travel, not to the value, so a skewed knob turns
    // evenly. From 0.995 an arrow gives 1.005, which is held at 1.
    const auto proportion = juce::jlimit (0.0, 1.0, knob.valueToProportionOfLength (knob.getValue()) + *step);
    return onStep (knob, knob.proportionOfLengthToValue (proportion), *step);
}

void ControlKeys::setControls (std::vector<juce::Component*> controlsInOrder)
{
    // This loop reads the old list, so it must run before the list is replaced. The old controls
    // must still exist here, and since the destructor also comes this way, they must outlive this
    // object or be cleared first.
    for (auto* control : order)
        control->removeKeyListener (this);

    order = std::move (controlsInOrder);
    for (auto* control : order)
    {
        control->setWantsKeyboardFocus (true);
        control->addKeyListener (this);
    }
}

void ControlKeys::focusFirst (bool forwards)
{
    // Walking on from the far end wraps round to the first.
    if (! order.empty())
        focusNext (forwards ? *order.back() : *order.front(), forwards);
}

void ControlKeys::focusNext (juce::Component& from, bool forwards)
{
    const auto count = (int) order.size();
    const auto start = (int) std::distance (order.begin(), std::find (order.begin(), order.end(), &from));

    // Counting back as count - offset keeps the index from going negative: of three controls,
    // backwards from 0 gives (0 + 3 - 1) % 3 = 2. The last offset returns to the starting control,
    // and an empty list never reaches the modulo.
    for (int offset = 1; offset <= count; ++offset)
    {
        auto* candidate = order[(size_t) ((start + (forwards ? offset : count - offset)) % count)];
        if (canTakeFocus (*candidate))
        {
            candidate->grabKeyboardFocus();
            return;
        }
    }
}

bool ControlKeys::keyPressed (const juce::KeyPress& key, juce::Component* control)
{
    if (control == nullptr)
        return false;

    if (key.getKeyCode() == juce::KeyPress::tabKey && ! hasCommandModifier (key))
    {
        focusNext (*control, ! key.getModifiers().isShiftDown());
        return true;
    }

    if (key == juce::KeyPress (juce::KeyPress::escapeKey))
    {
        if (releaseKeyboard != nullptr)
            releaseKeyboard();
        return true;
    }

    // A null pointer means the key is not undo or redo. A pointer to an empty function means that
    // it is, with nobody to handle it, and the key is still taken.
    if (auto* step = stepOfHistory (key))
    {
        if (*step != nullptr)
            (*step)();
        return true;
    }

    if (auto* knob = dynamic_cast<juce::Slider*> (control))
    {
        if (const auto value = knobValueAfterKey (*knob, key))
        {
            // The touch comes before the new value is set, so its receiver still finds the old one
            // in the knob.
            touch (*knob, true);
            knob->setValue (*value, juce::sendNotificationSync);
            return true;
        }
    }

    if (key == juce::KeyPress (juce::KeyPress::returnKey))
    {
        if (auto* box = dynamic_cast<juce::ComboBox*> (control))
        {
            touch (*box, false);
            box->showPopup();
            return true;
        }
        if (auto* button = dynamic_cast<juce::Button*> (control))
        {
            touch (*button, false);
            button->triggerClick();
            return true;
        }
    }

    // Taken even where no host does: a focused button must not press on
    // Space, nor a focused box step on an arrow.
    if (passToHost != nullptr)
        passToHost (key);
    return true;
}

void ControlKeys::touch (juce::Component& control, bool partOfABurst)
{
    if (onTouch != nullptr)
        onTouch (control, partOfABurst);
}

std::function<void()>* ControlKeys::stepOfHistory (const juce::KeyPress& key)
{
    // A text character of 0 matches whatever character the key carries, so only key code and
    // modifiers decide.
    const auto ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier;
    if (key == juce::KeyPress ('z', ctrl, 0))
        return &onUndo;
    if (key == juce::KeyPress ('z', ctrl | shift, 0) || key == juce::KeyPress ('y', ctrl, 0))
        return &onRedo;
    return nullptr;
}

namespace
{
// The first control after current, in the order the iterators run, that can take the focus.
template <typename Iterator>
juce::Component* nextThatCanTakeFocus (Iterator begin, Iterator end, juce::Component* current)
{
    // Unlike focusNext this does not wrap: past the last control it returns null. A current
    // outside the list also ends here, since there is no position to step on from.
    auto found = std::find (begin, end, current);
    if (found == end)
        return nullptr;
    found = std::find_if (std::next (found), end, [] (juce::Component* control)
                          { return canTakeFocus (*control); });
    return found == end ? nullptr : *found;
}
} // namespace

juce::Component* ControlTraverser::getNextComponent (juce::Component* current)
{
    return nextThatCanTakeFocus (keys.controls().begin(), keys.controls().end(), current);
}

juce::Component* ControlTraverser::getPreviousComponent (juce::Component* current)
{
    return nextThatCanTakeFocus (keys.controls().rbegin(), keys.controls().rend(), current);
}
