#include "ExpectedParameters.h"
#include "Lv2TestSupport.h"
#include "RealtimeProbes.h"

#include <lv2/patch/patch.h>

#include <functional>
#include <map>

using namespace Lv2TestSupport;

// Hosts that show the parameters ask for their values with patch:Get, for
// one or, with no property, for all; the plug-in answers each with a
// patch:Set of the value it runs with.
namespace
{
using Values = std::map<std::string, float>;

// Every parameter the bundle declares, at its declared default.
Values declaredDefaults (Lv2Bundle& bundle)
{
    auto* world = bundle.world();
    Values defaults;
    LilvNodes* writable = lilv_world_find_nodes (world, lilv_plugin_get_uri (bundle.plugin()), bundle.node (LV2_PATCH__writable), nullptr);
    LILV_FOREACH (nodes, i, writable)
    {
        const std::string uri = lilv_node_as_uri (lilv_nodes_get (writable, i));
        LilvNode* value = lilv_world_get (world, lilv_nodes_get (writable, i), bundle.node (LV2_CORE__default), nullptr);
        defaults[uri.substr (bundle.parameterUri ("").size())] = value != nullptr ? lilv_node_as_float (value) : -1.0f;
        lilv_node_free (value);
    }
    lilv_nodes_free (writable);
    return defaults;
}

// The answers to one patch:Get (empty ID: all), in the block that carries it.
std::vector<std::pair<std::string, float>> answersTo (Lv2Instance& plugin, const std::string& parameterID = {})
{
    plugin.ask (parameterID);
    plugin.run (512);
    return plugin.lastBlockReports();
}

Values asValues (const std::vector<std::pair<std::string, float>>& answers) { return Values (answers.begin(), answers.end()); }

std::string savedPlainEcho (Lv2Bundle& bundle, float ms)
{
    auto first = Lv2Instance::create (bundle);
    setPlainEcho (*first, ms);
    first->process (silence (512));
    return first->saveState();
}
} // namespace

TEST (Lv2PatchGet, AFreshInstanceAnswersWithEveryParameterAtItsDefault)
{
    LOAD_LV2_BUNDLE (bundle);
    auto plugin = Lv2Instance::create (*bundle);
    ASSERT_NE (plugin, nullptr);
    const auto defaults = declaredDefaults (*bundle);
    ASSERT_EQ (defaults.size(), Expected::parameters.size());

    const auto answers = answersTo (*plugin);
    EXPECT_EQ (answers.size(), defaults.size()) << "each parameter once";
    const auto answered = asValues (answers);
    for (const auto& [id, value] : defaults)
    {
        ASSERT_EQ (answered.count (id), 1u) << id;
        // The TTL prints the default with six digits; the skewed ranges give it back to within a float's rounding.
        EXPECT_NEAR (answered.at (id), value, std::abs (value) * 1.0e-5f) << id;
    }
}

TEST (Lv2PatchGet, AnswersGiveTheValuesAChangeBrought)
{
    struct Row
    {
        const char* change;
        std::function<void (Lv2Bundle&, Lv2Instance&)> apply;
        Values expected; // the values the change sets; the rest are answered too
    };
    const Row rows[] = {
        { "patch:Set from the host",
          [] (Lv2Bundle&, Lv2Instance& plugin)
          {
              plugin.set ("timeMs", 412.5f);
              plugin.set ("mode", 2.0f);
              plugin.set ("sync", 0.0f);
          },
          { { "timeMs", 412.5f }, { "mode", 2.0f }, { "sync", 0.0f } } },
        { "a preset", [] (Lv2Bundle&, Lv2Instance& plugin)
          { plugin.loadPreset ("Slapback"); },
          { { "timeMs", 120.0f }, { "sync", 0.0f } } },
        { "a restored session", [] (Lv2Bundle& bundle, Lv2Instance& plugin)
          { plugin.restoreState (savedPlainEcho (bundle, 412.5f)); },
          { { "timeMs", 412.5f }, { "sync", 0.0f }, { "feedback", 0.0f }, { "mix", 100.0f }, { "tone", 18000.0f } } },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.change);
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        row.apply (*bundle, *plugin);
        plugin->process (silence (512));

        const auto answered = asValues (answersTo (*plugin));
        EXPECT_EQ (answered.size(), Expected::parameters.size());
        for (const auto& [id, value] : row.expected)
        {
            ASSERT_EQ (answered.count (id), 1u) << id;
            EXPECT_FLOAT_EQ (answered.at (id), value) << id;
        }
    }
}

TEST (Lv2PatchGet, OnlyWhatIsAskedForIsAnswered)
{
    struct Row
    {
        const char* request;
        bool asks;
        const char* parameterID;
        std::vector<std::pair<std::string, float>> answers;
    };
    const Row rows[] = {
        { "one parameter", true, "timeMs", { { "timeMs", 375.0f } } },
        { "a property the plug-in does not have", true, "noSuchParameter", {} },
        { "nothing: a host that never asks hears nothing new", false, "", {} },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.request);
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        plugin->set ("feedback", 60.0f); // a host's own change is not echoed
        if (row.asks)
            plugin->ask (row.parameterID);
        plugin->run (512);
        EXPECT_EQ (plugin->lastBlockReports(), row.answers);
    }
}

// What does not fit the host's room on the notify port goes with the next
// blocks, each answer whole and once.
TEST (Lv2PatchGet, AnswersBeyondTheNotifyPortsRoomFollowInTheNextBlocks)
{
    constexpr uint32_t answerBytes = 72; // one patch:Set event of a float
    constexpr uint32_t perBlock = 5;
    Lv2Settings settings;
    settings.notifyCapacityBytes = (uint32_t) (sizeof (LV2_Atom_Sequence) + perBlock * answerBytes);

    LOAD_LV2_BUNDLE (bundle);
    auto plugin = Lv2Instance::create (*bundle, settings);
    ASSERT_NE (plugin, nullptr);
    const auto defaults = declaredDefaults (*bundle);

    EXPECT_EQ (answersTo (*plugin).size(), perBlock);
    std::vector<std::pair<std::string, float>> later;
    for (int block = 0; block < 4; ++block)
    {
        plugin->run (512);
        const auto answers = plugin->lastBlockReports();
        EXPECT_LE (answers.size(), perBlock);
        later.insert (later.end(), answers.begin(), answers.end());
    }
    EXPECT_EQ (later.size(), defaults.size() - perBlock);
}

// The wrapper takes its own callback lock each block; answering adds no
// lock and no allocation to a block.
TEST (Lv2PatchGet, AnsweringAllocatesNothingAndTakesNoLockOnTheAudioThread)
{
    LOAD_LV2_BUNDLE (bundle);
    auto plugin = Lv2Instance::create (*bundle);
    ASSERT_NE (plugin, nullptr);
    answersTo (*plugin); // the host maps patch:Get once

    const auto probedBlock = [&] (bool asks)
    {
        if (asks)
            plugin->ask();
        RealtimeProbes::Scope probe;
        plugin->run (512);
        return std::pair (probe.allocationCount(), probe.lockCount());
    };
    const auto [quietAllocations, quietLocks] = probedBlock (false);
    const auto [answeringAllocations, answeringLocks] = probedBlock (true);
    EXPECT_EQ (plugin->lastBlockReports().size(), Expected::parameters.size());
    EXPECT_GE (quietLocks, 1) << "the probes do not reach the plug-in's module";
    EXPECT_EQ (quietAllocations, 0);
    EXPECT_EQ (answeringAllocations, 0);
    EXPECT_EQ (answeringLocks, quietLocks);
}
