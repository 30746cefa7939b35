/*
 * Checks what a host learns about the plug-in without playing any audio: its description, its
 * bypass control and its list of programs. Each test makes its own instance and stops if that
 * fails, because everything after it goes through the host-side plug-in object. The program change
 * test reads its results from the saved XML.
 */
#include "ExpectedParameters.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

TEST (HostedIdentity, HostSeesNameVendorVersionAndCategory)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);

    const auto description = host->plugin().getPluginDescription();
    EXPECT_EQ (description.name, SORVANE_PRODUCT_NAME);
    EXPECT_EQ (description.manufacturerName, SORVANE_COMPANY_NAME);
    EXPECT_EQ (description.version, SORVANE_VERSION);
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_FALSE (host->plugin().acceptsMidi());
    EXPECT_FALSE (host->plugin().producesMidi());
    EXPECT_TRUE (host->plugin().hasEditor());
}

TEST (HostedIdentity, HostUsesBypassAsItsBypassControl)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);

    auto* bypass = host->plugin().getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    // Compares pointers, so the bypass control must be the very parameter object found under
    // "bypass", not just one of the same name.
    EXPECT_EQ (bypass, host->parameter ("bypass"));
    EXPECT_EQ (bypass->getName (100), "Bypass");
}

TEST (HostedPrograms, HostListsTheFactoryPresetsAsPrograms)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    auto& plugin = host->plugin();

    // Must stop the test on a mismatch, as the loop below indexes the expected names by the
    // plug-in's own count.
    ASSERT_EQ (plugin.getNumPrograms(), (int) Expected::programNames.size());
    for (int i = 0; i < plugin.getNumPrograms(); ++i)
        EXPECT_EQ (plugin.getProgramName (i), juce::String (Expected::programNames[(size_t) i])) << "program " << i;
    EXPECT_EQ (plugin.getCurrentProgram(), 0);
}

TEST (HostedPrograms, ProgramChangeLoadsThePresetAndLeavesBypassAlone)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    // Switched on before the program change, so that the 1.0 expected at the end shows the change
    // passed bypass by.
    host->setText ("bypass", "On");

    host->plugin().setCurrentProgram (9);
    EXPECT_EQ (host->plugin().getCurrentProgram(), 9);

    const auto xml = host->savedPluginXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Pad Wide");
    const auto value = [&xml] (const char* id)
    {
        // A missing child or attribute reads as -1.0, which no check expects; a default of 0.0
        // would let a missing "mode" pass.
        const auto* child = xml->getChildByAttribute ("id", id);
        return child != nullptr ? child->getDoubleAttribute ("value", -1.0) : -1.0;
    };
    EXPECT_EQ (value ("mode"), 0.0);
    EXPECT_EQ (value ("division"), 1.0);
    EXPECT_EQ (value ("timeMs"), 750.0);
    EXPECT_EQ (value ("feedback"), 55.0);
    EXPECT_EQ (value ("tone"), 4000.0);
    EXPECT_EQ (value ("bypass"), 1.0);
}
