/*
 * Checks on a real window that a combo box drawn by Kst::LookAndFeel has a gold outline while it
 * holds the keyboard focus itself, and a plain one while the text field inside it does. The
 * fixture shows a single box, and each test moves the focus and then reads a pixel of the rendered
 * box.
 */
#include "WindowTestSupport.h"

#include "PixelTestSupport.h"
#include "gui/KstLookAndFeel.h"

using namespace PixelTest;
using WindowTest::focus;

namespace
{
class ComboBoxInAWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here keeps the test body from running, but TearDown still runs.
        if (const auto reason = WindowTest::whyNoWindows(); reason.isNotEmpty())
            GTEST_SKIP() << reason;

        window.setBounds (0, 0, 200, 50);
        window.addAndMakeVisible (box);
        box.setLookAndFeel (&lookAndFeel);
        box.setBounds (20, 10, 160, 30);
        box.addItem ("Ping-Pong", 1);
        box.setSelectedId (1, juce::dontSendNotification);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    void TearDown() override
    {
        box.setLookAndFeel (nullptr);
    }

    bool outlineIsGold()
    {
        // One pixel of the top row stands for the outline; gold means strong red and green with
        // little blue, so a grey or white line fails.
        const auto top = render (box).getPixelAt (80, 0);
        return top.getRed() > 200 && top.getGreen() > 150 && top.getBlue() < 60;
    }

    // Members are destroyed in reverse order, so the box goes before the look-and-feel it points
    // to.
    Kst::LookAndFeel lookAndFeel;
    juce::Component window;
    juce::ComboBox box;
};

TEST_F (ComboBoxInAWindow, OutlineTurnsGoldOnlyWhileTheBoxItselfHasFocus)
{
    // Rendered before the focus moves, so the saved picture can show both states.
    const auto unfocused = render (box);
    EXPECT_FALSE (outlineIsGold());

    ASSERT_TRUE (focus (box));
    EXPECT_TRUE (outlineIsGold());
    saveForReview ("combo-box-unfocused-and-focused", { unfocused, render (box) }, 3);
}

TEST_F (ComboBoxInAWindow, OutlineStaysPlainWhileItsTextFieldHasFocus)
{
    box.setEditableText (true);
    auto* textField = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (textField, nullptr);
    ASSERT_TRUE (focus (*textField));

    // Passing true counts focus in a child as well, which is the case the outline must not mistake
    // for the box's own.
    EXPECT_TRUE (box.hasKeyboardFocus (true));
    EXPECT_FALSE (outlineIsGold());
}
} // namespace
