/*
 * Checks that a stored preset reaches the audio, whether it is chosen by file path or by user
 * preset name, and that a later setting overrides it. The preset is dry only, so the output must
 * be the input times one gain, which each case states.
 */
#include "RenderFixture.h"

namespace
{
// Dry only, 6 dB down, and a bypass that a preset must not switch on.
const char* const quietDryPreset = R"(<?xml version="1.0" encoding="UTF-8"?>

<PARAMS>
  <PARAM id="bypass" value="1.0"/>
  <PARAM id="mix" value="0.0"/>
  <PARAM id="outputDb" value="-6.0"/>
</PARAMS>
)";

struct PresetCase
{
    const char* name;
    std::vector<const char*> arguments; // {presets} is the user preset folder
    float expectedGain;
};

void PrintTo (const PresetCase& c, std::ostream* out) { *out << c.name; }

// The gains are 10^(dB / 20): -6 dB gives 0.501 and -12 dB gives 0.251. In the last case the
// setting replaces the stored -6 dB; added to it, the result would be 0.126.
const PresetCase presetCases[] = {
    { "PresetFile", { "--preset-file", "{presets}/Quiet Dry.ksdly" }, 0.50118723f },
    { "UserPresetByName", { "--preset", "Quiet Dry" }, 0.50118723f },
    { "SettingAfterUserPreset", { "--preset", "Quiet Dry", "--set", "outputDb=-12" }, 0.25118864f },
};

class PresetTest : public RenderFixture,
                   public ::testing::WithParamInterface<PresetCase>
{
};

TEST_P (PresetTest, AppliesTheStoredValuesButNotBypass)
{
    const auto& c = GetParam();
    userPresetFolder().getChildFile ("Quiet Dry.ksdly").create();
    userPresetFolder().getChildFile ("Quiet Dry.ksdly").replaceWithText (quietDryPreset);

    const auto input = TestAudio::noise (2, 24000, 0.5f);
    TestAudio::write (file ("in.wav"), input);
    // One step of 16-bit audio is about 3e-5, far more than the 1e-6 tolerance below, hence the
    // float output.
    juce::StringArray arguments { file ("in.wav").getFullPathName(), file ("out.wav").getFullPathName(), "--float" };
    for (const auto* argument : c.arguments)
        arguments.add (juce::String (argument).replace ("{presets}", userPresetFolder().getFullPathName()));
    const auto output = renderAudio (arguments, file ("out.wav"));

    ASSERT_EQ (output.getNumSamples(), input.getNumSamples());
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_NEAR (output.getSample (channel, i), c.expectedGain * input.getSample (channel, i), 1.0e-6f) << "channel " << channel << ", sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Renderer, PresetTest, ::testing::ValuesIn (presetCases), [] (const auto& row)
                          { return std::string (row.param.name); });
} // namespace
