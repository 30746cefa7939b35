/*
 * Checks the editor's hint bubble: that the controls have hints, when and where the bubble
 * appears, and whose text it shows. The tests call follow with a component and a time in place of
 * a real pointer and clock, so a rest of any length takes no waiting.
 */
#include "EditorFixture.h"

#include <stdexcept>

namespace
{
class EditorHints : public EditorFixture
{
protected:
    HintBubble& bubble()
    {
        // The bubble is found by its type among the content's direct children. A missing one
        // throws, as there would be nothing to return a reference to, and the test fails.
        for (auto* child : content().getChildren())
            if (auto* found = dynamic_cast<HintBubble*> (child))
                return *found;
        throw std::logic_error ("the editor has no hint bubble");
    }

    // The pointer rests on the control from the time 0 until atMs.
    void restOn (const juce::String& id, double atMs)
    {
        // The first call puts the pointer on the control and the second reports it still there
        // later; the bubble sees only these two moments.
        bubble().follow (&part (id), 0.0);
        bubble().follow (&part (id), atMs);
    }
};
} // namespace

TEST_F (EditorHints, EveryControlTheKeyboardReachesAndTheLogoHaveAHint)
{
    auto controls = content().keys().controls();
    // The logo is not among the controls Tab walks, so it is added to this local list.
    controls.push_back (&part ("logoButton"));
    for (auto* control : controls)
    {
        auto* client = dynamic_cast<juce::TooltipClient*> (control);
        ASSERT_NE (client, nullptr) << control->getComponentID();
        // More than ten characters rules out an empty or one-word stub of a hint.
        EXPECT_GT (client->getTooltip().length(), 10) << control->getComponentID();
    }
}

TEST_F (EditorHints, AHintAppearsAfterTheRestBesideTheControlAtEverySize)
{
    struct Case
    {
        const char* control;
        float zoom;
        bool above;
    };
    const Case cases[] = {
        { "feedbackKnob", 1.0f, false },
        { "duckSensKnob", 0.75f, false },
        { "zoomControl", 1.0f, true }, // at the foot of the editor
        { "presetBox", 2.0f, false },
        { "tapButton", 1.5f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control) + " at " + juce::String (c.zoom));
        editor.setZoom (c.zoom);
        // Times start again at 0 in each case, so the pointer first leaves whatever the last case
        // rested on.
        bubble().follow (nullptr, 0.0);

        restOn (c.control, HintBubble::restMs - 50.0);
        EXPECT_FALSE (bubble().isVisible()) << "too soon";
        // Both sides of the limit are tried: 50 ms short of restMs shows nothing, restMs itself is
        // enough.
        bubble().follow (&part (c.control), HintBubble::restMs);
        ASSERT_TRUE (bubble().isVisible());
        EXPECT_EQ (bubble().shownHint(), dynamic_cast<juce::TooltipClient&> (part (c.control)).getTooltip());

        const auto shown = boundsInEditor (bubble());
        const auto control = boundsInEditor (c.control);
        EXPECT_FALSE (shown.intersects (control)) << shown.toString() << " over " << control.toString();
        // The bubble must sit below the control, except at the foot of the editor, where it has to
        // go above to stay inside.
        EXPECT_EQ (shown.getY() < control.getY(), c.above);
        EXPECT_TRUE (editor.getLocalBounds().contains (shown)) << shown.toString();

        // Moving off hides it.
        bubble().follow (&part ("content"), HintBubble::restMs + 10.0);
        EXPECT_FALSE (bubble().isVisible());
    }
}

TEST_F (EditorHints, AKnobsTextBoxShowsItsKnobsHint)
{
    auto& slider = part<juce::Slider> ("feedbackKnob");
    // A slider's text box is a Label among its children, and the pointer lands on that child, not
    // on the slider.
    juce::Component* textBox = nullptr;
    for (auto* child : slider.getChildren())
        if (dynamic_cast<juce::Label*> (child) != nullptr)
            textBox = child;
    ASSERT_NE (textBox, nullptr);

    bubble().follow (textBox, 0.0);
    bubble().follow (textBox, HintBubble::restMs);
    EXPECT_EQ (bubble().shownHint(), slider.getTooltip());
}
