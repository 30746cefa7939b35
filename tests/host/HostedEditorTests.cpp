#include "HostFixture.h"
#include "ScopedConfigHome.h"

#include <gtest/gtest.h>

namespace
{
// The size the user chose last time, as the plug-in remembers it beside its presets.
void rememberZoom (const ScopedConfigHome& home, float zoom)
{
    const auto file = home.get().getChildFile (SORVANE_COMPANY_NAME).getChildFile (SORVANE_PRODUCT_NAME).getChildFile ("settings.xml");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<SORVANE_SETTINGS zoom=\"" + juce::String (zoom) + "\"/>"));
}
} // namespace

// The host's window around the plug-in's view: the host asks the view for
// its size in screen pixels after each content scale it sends.
TEST (HostedEditor, TheHostsContentScaleMultipliesTheUsersZoomOnce)
{
    struct Row
    {
        float zoom, hostScale;
        int width, height; // the host's window, in screen pixels
    };
    const Row rows[] = {
        { 1.0f, 1.0f, 880, 660 },
        { 1.0f, 2.0f, 1760, 1320 },
        { 1.25f, 1.5f, 1650, 1238 },
        { 0.75f, 2.0f, 1320, 990 },
        { 2.0f, 2.0f, 3520, 2640 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE ("zoom " + juce::String (row.zoom) + ", host scale " + juce::String (row.hostScale));
        ScopedConfigHome home;
        rememberZoom (home, row.zoom);
        auto host = HostedSorvane::create();
        ASSERT_NE (host, nullptr);
        std::unique_ptr<juce::AudioProcessorEditor> window (host->plugin().createEditor());
        ASSERT_NE (window, nullptr);

        const juce::Rectangle<int> zoomed (juce::roundToInt (880 * row.zoom), juce::roundToInt (660 * row.zoom));
        EXPECT_EQ (window->getLocalBounds(), zoomed) << "before any host scale";

        window->setScaleFactor (row.hostScale);
        EXPECT_NEAR (window->getWidth(), row.width, 1);
        EXPECT_NEAR (window->getHeight(), row.height, 1);

        // Back at the host's 100 % the editor is at the user's zoom again.
        window->setScaleFactor (1.0f);
        EXPECT_EQ (window->getLocalBounds(), zoomed) << "after the host scale went back";
    }
}
