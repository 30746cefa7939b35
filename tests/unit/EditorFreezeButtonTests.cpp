/*
 * Checks the FREEZE button in the running editor: where it sits among its neighbours, that it
 * follows the parameter, and that clicks change the parameter. Positions are compared in the
 * editor's coordinates, and the lit state is checked both as a toggle state and as brightness in a
 * snapshot.
 */
#include "EditorFixture.h"
#include "TestOutput.h"

// FREEZE in TIME / LEVEL: on the title's line beside how time changes, over
// DIVISION, lit while the parameter holds, whoever set it.
class EditorFreezeButton : public EditorFixture
{
protected:
    juce::TextButton& button() { return part<juce::TextButton> ("freezeButton"); }

    float buttonBrightness()
    {
        // The average is taken over just the button's part of the editor's picture, so nothing
        // around it weighs in.
        const auto image = editor.createComponentSnapshot (boundsInEditor ("freezeButton"), true, 1.0f);
        float sum = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += image.getPixelAt (x, y).getPerceivedBrightness();
        return sum / (float) (image.getWidth() * image.getHeight());
    }
};

TEST_F (EditorFreezeButton, SitsOnTheTitlesLineBesideTimeChangeOverDivision)
{
    const auto freeze = boundsInEditor ("freezeButton");
    const auto timeChange = boundsInEditor ("timeChangeBox");
    EXPECT_EQ (button().getButtonText(), "FREEZE");
    EXPECT_EQ (freeze.getY(), timeChange.getY());
    EXPECT_EQ (freeze.getHeight(), timeChange.getHeight());
    EXPECT_GT (freeze.getX(), timeChange.getRight());
    EXPECT_EQ (freeze.getCentreX(), boundsInEditor (part ("divisionKnob.title")).getCentreX());
    EXPECT_TRUE (boundsInEditor (part ("timeSection")).contains (freeze));
}

TEST_F (EditorFreezeButton, IsLitWhileFrozenAndAClickHoldsAndLetsGo)
{
    EXPECT_FALSE (button().getToggleState());
    // Measured before the parameter changes, so the lit button is compared with its own unlit look
    // and not with a fixed brightness.
    const float unlit = buttonBrightness();
    setParameter (Param::freeze.id, 1.0f);
    deliverMessages();
    EXPECT_TRUE (button().getToggleState()) << "a host's FREEZE lights it";

    // Lit, the button is gold like SYNC's.
    EXPECT_GT (buttonBrightness(), unlit + 0.3f);
    // The picture is for a person to look at and is written only when the run names an output
    // folder; no expectation rests on it.
    if (const auto folder = testOutputFolder())
        writePng (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), folder->getChildFile ("editor-frozen.png"));

    // triggerClick only posts the click, so the messages must be delivered before the parameter is
    // read. The first click lets go of the hold set above, the second sets it again.
    button().triggerClick();
    deliverMessages();
    EXPECT_FLOAT_EQ (parameterValue (Param::freeze.id), 0.0f);
    button().triggerClick();
    deliverMessages();
    EXPECT_FLOAT_EQ (parameterValue (Param::freeze.id), 1.0f);
}
