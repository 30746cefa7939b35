#include "Lv2TestSupport.h"

using namespace Lv2TestSupport;

// Hosts give the maximum block length in more than one form; in each form
// that holds a block length the plug-in starts and plays blocks that long.
TEST (Lv2Options, TheMaximumBlockLengthIsTakenInEveryFormHostsSend)
{
    struct Row
    {
        const char* form;
        BlockLengthForm blockLength;
        bool starts;
    };
    constexpr int maxBlock = 1024;
    const Row rows[] = {
        { "atom:Int of 4 bytes", { LV2_ATOM__Int, 4, 0 }, true },
        { "atom:Int of 8 bytes, as Audacity sends it", { LV2_ATOM__Int, 8, 0 }, true },
        { "atom:Long", { LV2_ATOM__Long, 8, 0 }, true },
        { "atom:Int of 8 bytes beyond 32 bits, not cut to its low half", { LV2_ATOM__Int, 8, (int64_t (1) << 32) + maxBlock }, false },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.form);
        Lv2Settings settings;
        settings.maxBlockSize = maxBlock;
        settings.blockLength = row.blockLength;
        auto plugin = Lv2Instance::create (*bundle, settings);
        ASSERT_EQ (plugin != nullptr, row.starts);
        if (plugin == nullptr)
            continue;

        setPlainEcho (*plugin, 250.0f);
        settle (*plugin);
        const auto output = plugin->process (impulse (samplesFor (250.0f) + 4096));
        EXPECT_NEAR (peakIndex (output[0]), samplesFor (250.0f), 1);
    }
}
