#include "state/FactoryPresets.h"

namespace
{
// clang-format off
    constexpr FactoryPreset kFactoryRows[] = {
        // name                      sync   div  timeMs  mode  fb    tone     hpf    depth rate   sat    duck  mix  outDb src atk   rel    sens
        { "Init (Dotted 1/8)",       true,  4,   375.0f, 1,  35.0f, 6000.0f, 120.0f, 2.5f, 0.13f, 0.25f, 0.0f,  21.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Trance Lead Dotted",      true,  4,   375.0f, 1,  42.0f, 5500.0f, 150.0f, 3.0f, 0.11f, 0.3f,  0.0f,  19.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Lead Triplet",            true,  5,   375.0f, 1,  38.0f, 6500.0f, 180.0f, 2.0f, 0.13f, 0.2f,  0.0f,  18.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Lead Wide Ping",          true,  4,   375.0f, 1,  45.0f, 7000.0f, 100.0f, 4.0f, 0.09f, 0.35f, 0.0f,  24.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Lead Cross Wide",         true,  4,   375.0f, 2,  40.0f, 6500.0f, 130.0f, 3.5f, 0.1f,  0.28f, 0.0f,  22.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Lead M/S Ethereal",       true,  1,   750.0f, 3,  50.0f, 5000.0f, 100.0f, 4.5f, 0.08f, 0.32f, 0.0f,  26.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pluck Dotted 1/16",       true,  7,   375.0f, 1,  30.0f, 8000.0f, 200.0f, 1.5f, 0.17f, 0.15f, 0.0f,  14.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pluck Tight",             true,  6,   187.5f, 1,  25.0f, 9000.0f, 250.0f, 1.0f, 0.2f,  0.1f,  0.0f,  13.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pluck Cross Rhythmic",    true,  7,   187.5f, 2,  28.0f, 7500.0f, 180.0f, 2.0f, 0.15f, 0.18f, 0.0f,  15.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pad Wide",                true,  1,   750.0f, 0,  55.0f, 4000.0f, 80.0f,  5.0f, 0.07f, 0.2f,  0.0f,  27.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pad Long Stereo",         true,  1,   750.0f, 0,  65.0f, 3500.0f, 60.0f,  6.0f, 0.05f, 0.25f, 0.0f,  31.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pad Cross Ambient",       true,  2,   750.0f, 2,  58.0f, 4500.0f, 90.0f,  5.5f, 0.06f, 0.22f, 0.0f,  29.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Pad M/S Wide",            true,  1,   1000.0f, 3, 62.0f, 3800.0f, 70.0f,  6.5f, 0.04f, 0.28f, 0.0f,  33.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Throw Last Note",         false, 4,   375.0f, 1,  70.0f, 6000.0f, 120.0f, 3.0f, 0.13f, 0.3f,  0.0f,  41.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Throw Ducking",           false, 4,   375.0f, 1,  60.0f, 5500.0f, 150.0f, 3.0f, 0.13f, 0.3f,  0.7f,  33.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Throw Cross Build",       false, 4,   375.0f, 2,  65.0f, 5800.0f, 140.0f, 3.5f, 0.12f, 0.35f, 0.0f,  38.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Dub Wide",                true,  2,   375.0f, 1,  75.0f, 3000.0f, 200.0f, 6.0f, 0.07f, 0.5f,  0.0f,  50.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Slapback",                false, 6,   120.0f, 0,  20.0f, 12000.0f, 300.0f, 0.5f, 0.3f, 0.0f,  0.0f,  11.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Cross Stereo Width",      true,  4,   375.0f, 2,  38.0f, 6800.0f, 110.0f, 3.0f, 0.11f, 0.25f, 0.0f,  23.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "M/S Side Only",           true,  4,   375.0f, 3,  42.0f, 7200.0f, 160.0f, 4.0f, 0.09f, 0.3f,  0.0f,  25.0f, 0.0f, 0, 5.0f, 120.0f, 0.0f },
        { "Kick SC Lead",            true,  4,   375.0f, 1,  40.0f, 6000.0f, 150.0f, 2.5f, 0.13f, 0.25f, 0.85f, 24.0f, 0.0f, 1, 3.0f, 180.0f, 0.0f },
        { "Kick SC Pad",             true,  1,   750.0f, 0,  60.0f, 3800.0f, 80.0f,  5.0f, 0.06f, 0.25f, 0.75f, 30.0f, 0.0f, 1, 4.0f, 260.0f, 0.0f },
        { "Kick SC Cross",           true,  4,   375.0f, 2,  43.0f, 6200.0f, 140.0f, 3.0f, 0.12f, 0.27f, 0.8f,  26.0f, 0.0f, 1, 3.5f, 200.0f, 0.0f },
        { "Kick SC M/S",             true,  1,   750.0f, 3,  55.0f, 4200.0f, 90.0f,  5.0f, 0.07f, 0.24f, 0.78f, 31.0f, 0.0f, 1, 4.0f, 240.0f, 0.0f },
    };
// clang-format on
} // namespace

std::vector<FactoryPreset> makeFactoryPresets()
{
    return { std::begin (kFactoryRows), std::end (kFactoryRows) };
}
