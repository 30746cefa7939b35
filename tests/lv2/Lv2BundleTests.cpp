/*
 * Reads the bundle's Turtle data through lilv, as a host does before it runs any audio, and checks
 * what it says about ports, parameters, units, the editor and the author. The helpers look up
 * statements about a parameter by its URI and turn missing ones into values the tests can compare:
 * an empty string for text, -1 for numbers. Nodes returned by lilv_world_get belong to the caller
 * and are freed here, while those from bundle.node are left alone.
 */
#include "Lv2TestSupport.h"

#include <lv2/core/lv2.h>
#include <lv2/options/options.h>
#include <lv2/port-groups/port-groups.h>
#include <lv2/ui/ui.h>
#include <lv2/units/units.h>

#include <algorithm>

namespace
{
// Null gives an empty string, so an absent statement can be compared like any other text.
std::string text (const LilvNode* node) { return node != nullptr ? lilv_node_as_string (node) : ""; }

struct ScalePoint
{
    float value;
    std::string label;
};

// Finds the parameter's scale point nodes, then asks each for its value and label. The result is
// sorted by value because the statements of an RDF graph have no order of their own.
std::vector<ScalePoint> scalePointsOf (Lv2Bundle& bundle, const std::string& parameterID)
{
    auto* world = bundle.world();
    std::vector<ScalePoint> points;
    LilvNodes* found = lilv_world_find_nodes (world, bundle.node (bundle.parameterUri (parameterID)), bundle.node (LV2_CORE__scalePoint), nullptr);
    LILV_FOREACH (nodes, i, found)
    {
        const auto* point = lilv_nodes_get (found, i);
        LilvNode* value = lilv_world_get (world, point, bundle.node (LILV_NS_RDF "value"), nullptr);
        LilvNode* label = lilv_world_get (world, point, bundle.node (LILV_NS_RDFS "label"), nullptr);
        // A point without a value gets -1, sorts to the front and so fails the comparison with
        // step 0.
        points.push_back ({ value != nullptr ? lilv_node_as_float (value) : -1.0f, text (label) });
        lilv_node_free (value);
        lilv_node_free (label);
    }
    // The points belong to this collection, so it is freed only after the loop has read them all.
    lilv_nodes_free (found);
    std::sort (points.begin(), points.end(), [] (const auto& a, const auto& b)
               { return a.value < b.value; });
    return points;
}

float numberOf (Lv2Bundle& bundle, const std::string& parameterID, const char* property)
{
    LilvNode* value = lilv_world_get (bundle.world(), bundle.node (bundle.parameterUri (parameterID)), bundle.node (property), nullptr);
    // -1 marks a missing property. It differs from every limit tested here, as those are 0 or
    // more.
    const float number = value != nullptr ? lilv_node_as_float (value) : -1.0f;
    lilv_node_free (value);
    return number;
}
} // namespace

TEST (Lv2Bundle, NoAudioPortIsOptionalAndTheSidechainPairIsMarkedAsSuch)
{
    LOAD_LV2_BUNDLE (bundle);
    const auto* plugin = bundle->plugin();
    std::vector<std::string> sidechainSymbols;

    for (uint32_t index = 0; index < lilv_plugin_get_num_ports (plugin); ++index)
    {
        const auto* port = lilv_plugin_get_port_by_index (plugin, index);
        // Control and other non-audio ports may well be optional, so they are passed over.
        if (! lilv_port_is_a (plugin, port, bundle->node (LV2_CORE__AudioPort)))
            continue;
        const auto symbol = text (lilv_port_get_symbol (plugin, port));
        // The wrapper reads every audio port it declares without a null check.
        EXPECT_FALSE (lilv_port_has_property (plugin, port, bundle->node (LV2_CORE__connectionOptional))) << symbol;
        if (lilv_port_has_property (plugin, port, bundle->node (LV2_CORE_PREFIX "isSideChain")))
            sidechainSymbols.push_back (symbol);
    }

    // Symbols were gathered in port index order, so this also fixes the order of the pair.
    EXPECT_EQ (sidechainSymbols, (std::vector<std::string> { "audio_in_3", "audio_in_4" }));
    // Four inputs are the main pair plus the sidechain pair. The closing nullptr ends lilv's
    // variable list of classes.
    EXPECT_EQ (lilv_plugin_get_num_ports_of_class (plugin, bundle->node (LV2_CORE__AudioPort), bundle->node (LV2_CORE__InputPort), nullptr), 4u);
    EXPECT_EQ (lilv_plugin_get_num_ports_of_class (plugin, bundle->node (LV2_CORE__AudioPort), bundle->node (LV2_CORE__OutputPort), nullptr), 2u);
}

TEST (Lv2Bundle, ScalePointsLabelEachStepAtItsPlainValue)
{
    struct Row
    {
        const char* id;
        std::vector<std::string> labels; // label i belongs to the plain value i
    };
    const Row rows[] = {
        { "bypass", { "Off", "On" } },
        { "sync", { "Off", "On" } },
        { "division", { "1/2", "1/4", "1/4D", "1/8", "1/8D", "1/8T", "1/16", "1/16D" } },
        { "mode", { "Stereo", "Ping-Pong", "Cross", "Mid/Side" } },
        { "duckSource", { "Internal", "External SC" } },
        { "timeChange", { "Glide", "Fade" } },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        EXPECT_EQ (numberOf (*bundle, row.id, LV2_CORE__minimum), 0.0f);
        // Steps count from 0, so the eight divisions give a maximum of 7.
        EXPECT_EQ (numberOf (*bundle, row.id, LV2_CORE__maximum), (float) row.labels.size() - 1.0f);

        const auto points = scalePointsOf (*bundle, row.id);
        // Stops the row here on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ (points.size(), row.labels.size());
        for (size_t i = 0; i < points.size(); ++i)
        {
            EXPECT_EQ (points[i].value, (float) i);
            EXPECT_EQ (points[i].label, row.labels[i]);
        }
    }
}

TEST (Lv2Bundle, TheEditorLetsTheHostResizeAndScaleIt)
{
    LOAD_LV2_BUNDLE (bundle);
    auto* world = bundle->world();
    LilvUIs* uis = lilv_plugin_get_uis (bundle->plugin());
    ASSERT_EQ (lilv_uis_size (uis), 1u);
    const auto* ui = lilv_uis_get (uis, lilv_uis_begin (uis));
    const auto* uri = lilv_ui_get_uri (ui);
    // Loads the files the UI's rdfs:seeAlso points to. Without this, statements kept there would
    // be absent from the world, and the checks for "no user resize" could pass merely because
    // nothing had been read.
    lilv_world_load_resource (world, uri);

    // Hosts that find "no user resize" in any of these keep the window at one size.
    for (const auto* declaredAs : { LV2_CORE__extensionData, LV2_CORE__optionalFeature, LV2_CORE__requiredFeature })
        EXPECT_FALSE (lilv_world_ask (world, uri, bundle->node (declaredAs), bundle->node (LV2_UI__noUserResize))) << declaredAs;

    // Resizing is declared in both directions: as extension data, the interface the host calls on
    // the UI, and as an optional feature, the one the UI calls on the host.
    EXPECT_TRUE (lilv_world_ask (world, uri, bundle->node (LV2_CORE__extensionData), bundle->node (LV2_UI__resize)));
    EXPECT_TRUE (lilv_world_ask (world, uri, bundle->node (LV2_CORE__optionalFeature), bundle->node (LV2_UI__resize)));
    EXPECT_TRUE (lilv_world_ask (world, uri, bundle->node (LV2_OPTIONS__supportedOption), bundle->node (LV2_UI__scaleFactor)));
    // The ui and uri pointers above belong to this collection, so it is freed last.
    lilv_uis_free (uis);
}

// Hosts show a parameter's value with its unit; parameters without one
// (amounts of 0 .. 1, choices, switches) carry none.
TEST (Lv2Bundle, EachParameterCarriesTheUnitOfItsValues)
{
    struct Row
    {
        const char* id;
        const char* unit; // empty for none
    };
    const Row rows[] = {
        { "timeMs", LV2_UNITS__ms },
        { "modDepth", LV2_UNITS__ms },
        { "duckAttack", LV2_UNITS__ms },
        { "duckRelease", LV2_UNITS__ms },
        { "tone", LV2_UNITS__hz },
        { "hpf", LV2_UNITS__hz },
        { "modRate", LV2_UNITS__hz },
        { "feedback", LV2_UNITS__pc },
        { "mix", LV2_UNITS__pc },
        { "outputDb", LV2_UNITS__db },
        { "duckSens", LV2_UNITS__db },
        { "saturation", "" },
        { "ducking", "" },
        { "division", "" },
        { "sync", "" },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        LilvNode* unit = lilv_world_get (bundle->world(), bundle->node (bundle->parameterUri (row.id)), bundle->node (LV2_UNITS__unit), nullptr);
        // A parameter without a unit gives a null node, which text turns into the empty string its
        // row expects.
        EXPECT_EQ (text (unit), row.unit);
        lilv_node_free (unit);
    }
}

TEST (Lv2Bundle, TheAuthorsEmailIsAMailtoAddressOrNone)
{
    LOAD_LV2_BUNDLE (bundle);
    // Null means no address is declared, which passes. Searching backwards from position 0 can
    // only match at the very start, so the result is 0 for a mailto address and npos for anything
    // else.
    LilvNode* email = lilv_plugin_get_author_email (bundle->plugin());
    // An empty address was once written as a relative URI: the TTL file's own.
    if (email != nullptr)
        EXPECT_EQ (text (email).rfind ("mailto:", 0), 0u) << text (email);
    lilv_node_free (email);
}
