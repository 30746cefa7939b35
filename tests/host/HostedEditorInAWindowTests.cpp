#include "WindowTestSupport.h"

#include "HostFixture.h"
#include "ScopedConfigHome.h"

// The plug-in's view in JUCE's VST3 host, on a real display: the host asks
// the view which size it may take, and the view draws all of it.
namespace
{
void deliverMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// How many pixels of the window are pure black: where nothing drew.
int blackPixelsOf (juce::Component& window)
{
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = windowSystem->getDisplay();
    x11->xSync (display, False);
    auto* image = x11->xGetImage (display, (::Window) window.getPeer()->getNativeHandle(), 0, 0, (unsigned) window.getWidth(), (unsigned) window.getHeight(), AllPlanes, ZPixmap);
    if (image == nullptr)
        return -1;

    int black = 0;
    for (int y = 0; y < window.getHeight(); ++y)
        for (int x = 0; x < window.getWidth(); ++x)
            black += (image->f.get_pixel (image, x, y) & 0xffffff) == 0 ? 1 : 0;
    image->f.destroy_image (image);
    return black;
}
} // namespace

TEST (HostedEditorInAWindow, AnySizeAskedForGivesFourToThreeAndTheEditorDrawsItAll)
{
    if (const auto reason = WindowTest::whyNoWindows(); reason.isNotEmpty())
        GTEST_SKIP() << reason;

    ScopedConfigHome home;
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    std::unique_ptr<juce::AudioProcessorEditor> window (host->plugin().createEditor());
    ASSERT_NE (window, nullptr);
    window->addToDesktop (0);
    window->setVisible (true);
    deliverMessages (300);

    for (const auto asked : { juce::Rectangle<int> (1180, 860), juce::Rectangle<int> (880, 760) })
    {
        SCOPED_TRACE (asked.toString());
        window->setSize (asked.getWidth(), asked.getHeight());
        deliverMessages (500);

        const auto given = window->getLocalBounds();
        EXPECT_NEAR ((double) given.getWidth() / given.getHeight(), 4.0 / 3.0, 0.01);
        EXPECT_TRUE (asked.contains (given)) << given.toString();
        // A few pure black pixels belong to the artwork; a band would be thousands.
        EXPECT_LT (blackPixelsOf (*window), given.getWidth()) << given.toString();
    }
    window->removeFromDesktop();
}
