// Keyboard focus needs a real window on an X display. CTest runs the suites
// named *InAWindow under a virtual display; without one they are skipped.
#include <gtest/gtest.h>

// JUCE's X11 declarations come after the test framework, whose names they
// would otherwise clash with.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "KstLookAndFeel.h"
#include "PixelTestSupport.h"

#include <cstdlib>

using namespace PixelTest;

namespace
{
class ComboBoxInAWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";

        // Outside a host or a standalone app nobody catches the harmless
        // errors JUCE's windows raise on a bare X server without a window manager.
        if (juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
            GTEST_SKIP() << "cannot open the X display";
        juce::X11Symbols::getInstance()->xSetErrorHandler ([] (::Display*, XErrorEvent*)
                                                           { return 0; });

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

    // The X server maps the window and moves the focus asynchronously.
    static bool focus (juce::Component& component)
    {
        for (int attempt = 0; attempt < 100 && ! component.hasKeyboardFocus (false); ++attempt)
        {
            component.grabKeyboardFocus();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }
        return component.hasKeyboardFocus (false);
    }

    bool outlineIsGold()
    {
        const auto top = render (box).getPixelAt (80, 0);
        return top.getRed() > 200 && top.getGreen() > 150 && top.getBlue() < 60;
    }

    Kst::LookAndFeel lookAndFeel;
    juce::Component window;
    juce::ComboBox box;
};

TEST_F (ComboBoxInAWindow, OutlineTurnsGoldOnlyWhileTheBoxItselfHasFocus)
{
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

    EXPECT_TRUE (box.hasKeyboardFocus (true));
    EXPECT_FALSE (outlineIsGold());
}
} // namespace
