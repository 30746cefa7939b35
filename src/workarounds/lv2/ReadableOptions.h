#pragma once

#include <lv2/core/lv2.h>
#include <lv2/options/options.h>

#include <cstdint>
#include <vector>

// The host's features with its maximum block length in the one form JUCE
// 7.0.5's wrapper reads. The wrapper takes an atom:Int only when it is 4
// bytes long and gives no instance otherwise, while hosts also send an
// 8-byte atom:Int (sizeof (size_t)) or an atom:Long. Whole numbers that fit
// are handed on as a 4-byte atom:Int; anything else is left as the host gave
// it, for the wrapper to judge. The wrapper reads the options only while it
// is instantiated.
class ReadableOptions
{
public:
    explicit ReadableOptions (const LV2_Feature* const* hostFeatures);

    const LV2_Feature* const* features() const { return featureList.data(); }

    ReadableOptions (const ReadableOptions&) = delete;
    ReadableOptions& operator= (const ReadableOptions&) = delete;

private:
    int32_t maxBlockLength = 0;
    std::vector<LV2_Options_Option> options;
    LV2_Feature optionsFeature { LV2_OPTIONS__options, nullptr };
    std::vector<const LV2_Feature*> featureList;
};
