/*
 * Pins the identity a host reads from the module's description. The strings must match exactly, so
 * a new version number has to be entered here as well.
 */
#include "HostFixture.h"

#include <gtest/gtest.h>

TEST (HostedIdentity, HostSeesNameVendorVersionAndCategory)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);

    const auto description = host->plugin().getPluginDescription();
    EXPECT_EQ (description.name, "Sorvane");
    EXPECT_EQ (description.manufacturerName, "Kestrune");
    EXPECT_EQ (description.version, "1.6.0");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
}
