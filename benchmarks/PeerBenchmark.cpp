#include "BenchmarkSignal.h"
#include "Lv2Host.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Usage: sorvane_peer_benchmark SORVANE_LV2_BUNDLE CALF_LV2_BUNDLE NODELAY_LV2_BUNDLE [ROUNDS [SECONDS [EARLIER_SORVANE_LV2_BUNDLE]]]
// Runs the built Sorvane.lv2 and Calf's Vintage Delay through the same lilv
// host, block by block as a host feeds them, in interleaved rounds of SECONDS
// of audio each (default 31 rounds of 20 s), at blocks of 64 and 512 frames,
// and prints the median CPU time per stereo frame and its ratio to Calf's.
// On silence after a tail too, where Sorvane rests, with x42's no-delay (a
// mono plug-in that copies its input) as the floor: what the host's call of
// a plug-in that does next to nothing costs.
// An earlier build's bundle, when given, runs in the same rounds, so that a
// change is measured before and after under the same load.
// Run it pinned to one core (scripts/peer-benchmark does).
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSizes[] = { 64, 512 };
const char* const calfUri = "http://calf.sourceforge.net/plugins/VintageDelay";
const char* const noDelayUri = "http://gareus.org/oss/lv2/nodelay";

enum class Plugin
{
    calf,
    sorvane,
    noDelay
};

struct Contender
{
    const char* name;
    Plugin plugin;
    bool feedsSidechain;
    bool silent; // silence after a second of programme and its tail
    std::vector<std::pair<const char*, float>> settings; // control ports, or Sorvane's parameters
};

const std::vector<std::pair<const char*, float>> calfSettings { { "timing", 1.0f }, { "ms", 375.0f }, { "subdiv", 4.0f }, { "time_l", 4.0f }, { "time_r", 4.0f }, { "feedback", 0.4f }, { "amount", 0.25f }, { "dry", 0.75f }, { "mix_mode", 0.0f }, { "medium", 1.0f } };
const std::vector<std::pair<const char*, float>> everythingOn { { "sync", 0.0f }, { "timeMs", 375.0f }, { "feedback", 40.0f }, { "mix", 25.0f }, { "saturation", 1.0f }, { "modDepth", 8.0f }, { "mode", 1.0f }, { "ducking", 1.0f }, { "duckSource", 1.0f } };

// Calf at 375 ms with repeats at 0.4 and a quarter of wet, against Sorvane
// at the same free time, feedback and mix; each on programme, then on
// silence. Each Calf row comes before the rows compared with it.
const std::vector<Contender>& contenders()
{
    static const std::vector<Contender> all {
        { "Calf Vintage Delay", Plugin::calf, false, false, calfSettings },
        { "Sorvane, everything on", Plugin::sorvane, true, false, everythingOn },
        { "Sorvane, default", Plugin::sorvane, false, false, { { "sync", 0.0f }, { "timeMs", 375.0f }, { "feedback", 40.0f }, { "mix", 25.0f } } },
        { "Sorvane, plain", Plugin::sorvane, false, false, { { "sync", 0.0f }, { "timeMs", 375.0f }, { "feedback", 40.0f }, { "mix", 25.0f }, { "mode", 0.0f }, { "saturation", 0.0f }, { "modDepth", 0.0f } } },
        { "Calf Vintage Delay, silence", Plugin::calf, false, true, calfSettings },
        { "Sorvane, everything on, at rest", Plugin::sorvane, true, true, everythingOn },
        { "x42 no-delay, silence", Plugin::noDelay, false, true, {} },
    };
    return all;
}

// How long a silent contender plays silence before it is timed: the
// repeats die away, and Sorvane comes to rest.
constexpr double silenceBeforeTiming = 20.0;

double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + 1.0e-9 * (double) now.tv_nsec;
}

// One second of programme: the plucks on the main input, the kicks on the sidechain.
struct Programme
{
    std::vector<float> left, right, kick;

    Programme()
    {
        for (int i = 0; i < (int) sampleRate; ++i)
        {
            const double t = i / sampleRate;
            left.push_back ((float) BenchmarkSignal::pluck (t));
            right.push_back ((float) (BenchmarkSignal::rightChannelGain * BenchmarkSignal::pluck (t)));
            kick.push_back ((float) BenchmarkSignal::kick (t));
        }
    }
};

// One contender at one block size, fed the programme block after block.
class Player
{
public:
    Player (const Contender& c, Lv2Bundle& bundle, int blockSizeToUse, const Programme& p)
        : contender (c), blockSize (blockSizeToUse), programme (p)
    {
        Lv2Settings settings;
        settings.sampleRate = sampleRate;
        settings.maxBlockSize = blockSize;
        instance = Lv2Instance::create (bundle, settings);
        if (instance == nullptr)
            return;
        for (const auto& [id, value] : contender.settings)
        {
            if (contender.plugin == Plugin::sorvane)
                instance->set (id, value);
            else if (! instance->setControl (id, value))
                missingControl = id;
        }
        // The ramps and the delay-time glide settle; a silent contender's
        // second of programme dies away.
        const bool silent = contender.silent;
        playing = true;
        render ((long) sampleRate);
        playing = ! silent;
        if (silent)
            render ((long) (silenceBeforeTiming * sampleRate));
    }

    // Why the contender cannot run, or empty.
    std::string problem() const
    {
        if (instance == nullptr)
            return std::string ("lilv could not instantiate ") + contender.name;
        return missingControl.empty() ? "" : std::string (contender.name) + " has no control " + missingControl;
    }

    // CPU time per frame of rendering at least the given number of frames.
    double nanosecondsPerFrame (long frames)
    {
        const double start = threadSeconds();
        const long rendered = render (frames);
        return (threadSeconds() - start) * 1.0e9 / (double) rendered;
    }

private:
    long render (long frames)
    {
        const int length = (int) programme.left.size();
        long rendered = 0;
        for (; rendered < frames; rendered += blockSize)
        {
            if (position + blockSize > length)
                position = 0;
            const auto feed = [&] (const std::vector<float>& signal, float* input)
            {
                if (playing)
                    std::copy_n (signal.begin() + position, blockSize, input);
                else
                    std::fill_n (input, blockSize, 0.0f);
            };
            feed (programme.left, instance->input (0));
            feed (programme.right, instance->input (1));
            if (contender.feedsSidechain)
                for (size_t c = 0; c < 2; ++c)
                    feed (programme.kick, instance->sidechainInput (c));
            instance->run (blockSize);
            position += blockSize;
        }
        return rendered;
    }

    const Contender& contender;
    const int blockSize;
    const Programme& programme;
    std::unique_ptr<Lv2Instance> instance;
    std::string missingControl;
    int position = 0;
    bool playing = true;
};

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 4 || argc > 7)
    {
        std::fprintf (stderr, "usage: %s SORVANE_LV2_BUNDLE CALF_LV2_BUNDLE NODELAY_LV2_BUNDLE [ROUNDS [SECONDS [EARLIER_SORVANE_LV2_BUNDLE]]]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 4 ? std::max (1, std::atoi (argv[4])) : 31;
    const double seconds = argc > 5 ? std::max (0.1, std::atof (argv[5])) : 20.0;

    std::string error;
    auto sorvane = Lv2Bundle::load (argv[1], SORVANE_LV2_URI, error);
    auto calf = sorvane != nullptr ? Lv2Bundle::load (argv[2], calfUri, error) : nullptr;
    auto noDelay = calf != nullptr ? Lv2Bundle::load (argv[3], noDelayUri, error) : nullptr;
    auto earlier = noDelay != nullptr && argc > 6 ? Lv2Bundle::load (argv[6], SORVANE_LV2_URI, error) : nullptr;
    if (noDelay == nullptr || (argc > 6 && earlier == nullptr))
    {
        std::fprintf (stderr, "%s\n", error.c_str());
        return 1;
    }

    // Calf first, then Sorvane's contenders, then the earlier build's.
    struct Row
    {
        std::string name;
        const Contender& contender;
        Lv2Bundle& bundle;
    };
    std::vector<Row> rows;
    const auto bundleOf = [&] (Plugin plugin) -> Lv2Bundle&
    { return plugin == Plugin::calf ? *calf : plugin == Plugin::noDelay ? *noDelay
                                                                        : *sorvane; };
    for (const auto& contender : contenders())
        rows.push_back ({ contender.name, contender, bundleOf (contender.plugin) });
    if (earlier != nullptr)
        for (const auto& contender : contenders())
            if (contender.plugin == Plugin::sorvane)
                rows.push_back ({ std::string (contender.name) + " (earlier)", contender, *earlier });

    const Programme programme;
    std::vector<std::unique_ptr<Player>> players; // row by row, a block size each
    for (const auto& row : rows)
        for (const int blockSize : blockSizes)
        {
            players.push_back (std::make_unique<Player> (row.contender, row.bundle, blockSize, programme));
            if (const auto problem = players.back()->problem(); ! problem.empty())
            {
                std::fprintf (stderr, "%s\n", problem.c_str());
                return 1;
            }
        }

    // Each round plays every contender once at each block size, starting one
    // further along each time, so no contender always follows the same one.
    std::vector<std::vector<double>> times (players.size());
    const auto frames = (long) (seconds * sampleRate);
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < players.size(); ++k)
        {
            const auto p = (k + (size_t) round * std::size (blockSizes)) % players.size();
            times[p].push_back (players[p]->nanosecondsPerFrame (frames));
        }

    std::printf ("%d interleaved rounds of %g s of audio at 48 kHz each, one lilv host;\n", rounds, seconds);
    std::printf ("CPU time per stereo frame in ns, median of the rounds (range), and the ratio to Calf's on the same input\n\n");
    std::printf ("%-40s %-26s %-26s\n", "", "block 64", "block 512");
    const auto sizes = std::size (blockSizes);
    const auto calfRow = [&] (bool silent)
    {
        size_t c = 0;
        while (! (rows[c].contender.plugin == Plugin::calf && rows[c].contender.silent == silent))
            ++c;
        return c;
    };
    for (size_t c = 0; c < rows.size(); ++c)
    {
        std::printf ("%-40s", rows[c].name.c_str());
        const size_t calfTimes = calfRow (rows[c].contender.silent) * sizes;
        for (size_t b = 0; b < sizes; ++b)
        {
            const auto& mine = times[c * sizes + b];
            const double ratio = median (mine) / median (times[calfTimes + b]);
            std::printf (" %5.1f (%5.1f-%5.1f) %5.2fx ", median (mine), *std::min_element (mine.begin(), mine.end()), *std::max_element (mine.begin(), mine.end()), ratio);
        }
        std::printf ("\n");
    }
    return 0;
}
