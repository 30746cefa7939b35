#include "Lv2Host.h"

#include <lv2/atom/util.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/patch/patch.h>
#include <lv2/presets/presets.h>
#include <lv2/state/state.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace
{
constexpr size_t sequenceCapacityBytes = 65536;

std::string asText (const LilvNode* node) { return node != nullptr ? lilv_node_as_string (node) : ""; }
} // namespace

//==============================================================================
UridMap::UridMap()
{
    mapData.handle = this;
    mapData.map = [] (LV2_URID_Map_Handle handle, const char* uri)
    { return static_cast<UridMap*> (handle)->map (uri); };
    unmapData.handle = this;
    unmapData.unmap = [] (LV2_URID_Unmap_Handle handle, LV2_URID urid)
    { return static_cast<UridMap*> (handle)->unmap (urid); };
}

LV2_URID UridMap::map (const char* uri)
{
    const auto found = std::find (uris.begin(), uris.end(), uri);
    if (found != uris.end())
        return (LV2_URID) (found - uris.begin()) + 1;
    uris.emplace_back (uri);
    return (LV2_URID) uris.size();
}

const char* UridMap::unmap (LV2_URID urid) const
{
    return urid >= 1 && urid <= uris.size() ? uris[urid - 1].c_str() : nullptr;
}

//==============================================================================
std::unique_ptr<Lv2Bundle> Lv2Bundle::load (const std::string& folder, const std::string& pluginUri, std::string& error)
{
    if (folder.empty() || pluginUri.empty())
    {
        error = "no bundle folder or plug-in URI given";
        return nullptr;
    }

    std::unique_ptr<Lv2Bundle> bundle (new Lv2Bundle());
    bundle->lilvWorld = lilv_world_new();
    bundle->uri = pluginUri;

    // Only this bundle: nothing that ~/.lv2 or the system holds interferes.
    const auto absolute = std::filesystem::absolute (folder).string();
    const auto folderUri = "file://" + absolute + (absolute.back() == '/' ? "" : "/");
    LilvNode* bundleNode = lilv_new_uri (bundle->lilvWorld, folderUri.c_str());
    lilv_world_load_bundle (bundle->lilvWorld, bundleNode);
    lilv_node_free (bundleNode);

    bundle->lilvPlugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (bundle->lilvWorld), bundle->node (pluginUri));
    if (bundle->lilvPlugin == nullptr)
    {
        error = "lilv finds no plug-in " + pluginUri + " in " + folder;
        return nullptr;
    }
    // The plug-in's description (dsp.ttl) is read on first use; its
    // parameters are queried through the world, so read it now.
    lilv_world_load_resource (bundle->lilvWorld, lilv_plugin_get_uri (bundle->lilvPlugin));
    return bundle;
}

Lv2Bundle::~Lv2Bundle()
{
    for (auto& entry : nodes)
        lilv_node_free (entry.second);
    if (lilvWorld != nullptr)
        lilv_world_free (lilvWorld);
}

const LilvNode* Lv2Bundle::node (const std::string& uriText)
{
    auto& stored = nodes[uriText];
    if (stored == nullptr)
        stored = lilv_new_uri (lilvWorld, uriText.c_str());
    return stored;
}

//==============================================================================
StereoAudio silence (int numSamples) { return StereoAudio (2, std::vector<float> ((size_t) numSamples, 0.0f)); }

std::unique_ptr<Lv2Instance> Lv2Instance::create (Lv2Bundle& bundle, const Lv2Settings& settings)
{
    std::unique_ptr<Lv2Instance> plugin (new Lv2Instance (bundle, settings));
    if (! plugin->start())
        return nullptr;
    return plugin;
}

Lv2Instance::Lv2Instance (Lv2Bundle& b, const Lv2Settings& s)
    : bundle (b),
      settings (s),
      mainIn (2, std::vector<float> ((size_t) s.maxBlockSize)),
      sidechainIn (2, std::vector<float> ((size_t) s.maxBlockSize)),
      mainOut (2, std::vector<float> ((size_t) s.maxBlockSize)),
      controlInput (sequenceCapacityBytes / sizeof (uint64_t)),
      controlOutput (sequenceCapacityBytes / sizeof (uint64_t))
{
    auto& urids = bundle.urids();
    const auto& form = s.blockLength;
    const int64_t length = form.value != 0 ? form.value : s.maxBlockSize;
    if (form.size == sizeof (int32_t))
    {
        const auto narrow = (int32_t) length;
        std::memcpy (&maxBlockLength, &narrow, sizeof (narrow));
    }
    else
        maxBlockLength = length;
    options.push_back ({ LV2_OPTIONS_INSTANCE, 0, urids.map (LV2_BUF_SIZE__maxBlockLength), form.size, urids.map (form.type), &maxBlockLength });
    options.push_back ({ LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr });

    featureStorage = { { LV2_URID__map, urids.mapFeature() },
                       { LV2_URID__unmap, urids.unmapFeature() },
                       { LV2_OPTIONS__options, options.data() },
                       { LV2_BUF_SIZE__boundedBlockLength, nullptr } };
    for (auto& feature : featureStorage)
        features.push_back (&feature);
    features.push_back (nullptr);

    lv2_atom_forge_init (&forge, urids.mapFeature());
    chunkType = urids.map (LV2_ATOM__Chunk);
    sequenceType = urids.map (LV2_ATOM__Sequence);
    objectType = urids.map (LV2_ATOM__Object);
    uridType = urids.map (LV2_ATOM__URID);
    floatType = urids.map (LV2_ATOM__Float);
    patchSet = urids.map (LV2_PATCH__Set);
    patchProperty = urids.map (LV2_PATCH__property);
    patchValue = urids.map (LV2_PATCH__value);
}

bool Lv2Instance::start()
{
    instance = lilv_plugin_instantiate (bundle.plugin(), settings.sampleRate, features.data());
    if (instance == nullptr)
        return false;
    connectPorts();
    lilv_instance_activate (instance);
    return true;
}

Lv2Instance::~Lv2Instance()
{
    if (instance != nullptr)
    {
        lilv_instance_deactivate (instance);
        lilv_instance_free (instance);
    }
}

void Lv2Instance::connectPorts()
{
    const auto* plugin = bundle.plugin();
    const auto* audioPort = bundle.node (LV2_CORE__AudioPort);
    const auto* inputPort = bundle.node (LV2_CORE__InputPort);
    const auto* controlPort = bundle.node (LV2_CORE__ControlPort);
    const auto* atomPort = bundle.node (LV2_ATOM__AtomPort);
    const auto* optional = bundle.node (LV2_CORE__connectionOptional);

    int audioInputs = 0, audioOutputs = 0;
    for (uint32_t index = 0; index < lilv_plugin_get_num_ports (plugin); ++index)
    {
        const auto* port = lilv_plugin_get_port_by_index (plugin, index);
        const bool isInput = lilv_port_is_a (plugin, port, inputPort);
        if (settings.leaveOptionalPortsUnconnected && lilv_port_has_property (plugin, port, optional))
            continue;

        if (lilv_port_is_a (plugin, port, audioPort))
        {
            // Main input pair first, then the sidechain pair, as the TTL numbers them.
            void* buffer = isInput ? (audioInputs < 2 ? mainIn[(size_t) audioInputs] : sidechainIn[(size_t) (audioInputs - 2) % 2]).data()
                                   : mainOut[(size_t) audioOutputs % 2].data();
            (isInput ? audioInputs : audioOutputs)++;
            lilv_instance_connect_port (instance, index, buffer);
        }
        else if (lilv_port_is_a (plugin, port, atomPort))
        {
            lilv_instance_connect_port (instance, index, isInput ? controlInput.data() : controlOutput.data());
        }
        else if (lilv_port_is_a (plugin, port, controlPort))
        {
            const std::string symbol = asText (lilv_port_get_symbol (plugin, port));
            if (! isInput)
            {
                lilv_instance_connect_port (instance, index, &outputPorts[symbol]);
                continue;
            }
            LilvNode* defaultValue = nullptr;
            lilv_port_get_range (plugin, port, &defaultValue, nullptr, nullptr);
            controlPorts[symbol] = defaultValue != nullptr ? lilv_node_as_float (defaultValue) : 0.0f;
            lilv_node_free (defaultValue);
            lilv_instance_connect_port (instance, index, &controlPorts[symbol]);
        }
    }
}

void Lv2Instance::set (const std::string& parameterID, float plainValue) { pendingSets.emplace_back (parameterID, plainValue); }

void Lv2Instance::ask (const std::string& parameterID) { pendingGets.push_back (parameterID); }

bool Lv2Instance::setControl (const std::string& symbol, float value)
{
    const auto found = controlPorts.find (symbol);
    if (found == controlPorts.end())
        return false;
    found->second = value;
    return true;
}

void Lv2Instance::writeControlSequence()
{
    auto& urids = bundle.urids();
    lv2_atom_forge_set_buffer (&forge, reinterpret_cast<uint8_t*> (controlInput.data()), sequenceCapacityBytes);
    LV2_Atom_Forge_Frame sequence;
    lv2_atom_forge_sequence_head (&forge, &sequence, 0);
    for (const auto& [id, value] : pendingSets)
    {
        lv2_atom_forge_frame_time (&forge, 0);
        LV2_Atom_Forge_Frame object;
        lv2_atom_forge_object (&forge, &object, 0, urids.map (LV2_PATCH__Set));
        lv2_atom_forge_key (&forge, urids.map (LV2_PATCH__property));
        lv2_atom_forge_urid (&forge, urids.map (bundle.parameterUri (id).c_str()));
        lv2_atom_forge_key (&forge, urids.map (LV2_PATCH__value));
        lv2_atom_forge_float (&forge, value);
        lv2_atom_forge_pop (&forge, &object);
    }
    for (const auto& id : pendingGets)
    {
        lv2_atom_forge_frame_time (&forge, 0);
        LV2_Atom_Forge_Frame object;
        lv2_atom_forge_object (&forge, &object, 0, urids.map (LV2_PATCH__Get));
        if (! id.empty())
        {
            lv2_atom_forge_key (&forge, urids.map (LV2_PATCH__property));
            lv2_atom_forge_urid (&forge, urids.map (bundle.parameterUri (id).c_str()));
        }
        lv2_atom_forge_pop (&forge, &object);
    }
    lv2_atom_forge_pop (&forge, &sequence);
    pendingSets.clear();
    pendingGets.clear();

    // The plug-in may write up to the capacity the host gives it.
    auto* output = reinterpret_cast<LV2_Atom*> (controlOutput.data());
    output->type = chunkType;
    output->size = (uint32_t) (std::min<size_t> (settings.notifyCapacityBytes, sequenceCapacityBytes) - sizeof (LV2_Atom));
}

std::vector<std::pair<std::string, float>> Lv2Instance::lastBlockReports() const
{
    std::vector<std::pair<std::string, float>> reports;
    const auto* output = reinterpret_cast<const LV2_Atom_Sequence*> (controlOutput.data());
    if (output->atom.type != sequenceType)
        return reports;
    LV2_ATOM_SEQUENCE_FOREACH (output, event)
    {
        const auto* object = reinterpret_cast<const LV2_Atom_Object*> (&event->body);
        if (event->body.type != objectType || object->body.otype != patchSet)
            continue;
        const LV2_Atom* property = nullptr;
        const LV2_Atom* value = nullptr;
        lv2_atom_object_get (object, patchProperty, &property, patchValue, &value, 0);
        if (property == nullptr || value == nullptr || property->type != uridType || value->type != floatType)
            continue;
        const auto* uri = bundle.urids().unmap (reinterpret_cast<const LV2_Atom_URID*> (property)->body);
        const std::string prefix = bundle.parameterUri ("");
        const std::string name = uri != nullptr ? uri : "";
        reports.emplace_back (name.rfind (prefix, 0) == 0 ? name.substr (prefix.size()) : name, reinterpret_cast<const LV2_Atom_Float*> (value)->body);
    }
    return reports;
}

void Lv2Instance::runBlock (const StereoAudio& input, const StereoAudio* sidechain, StereoAudio& output, int start, int length)
{
    for (size_t c = 0; c < 2; ++c)
    {
        std::copy_n (input[c].begin() + start, length, mainIn[c].begin());
        if (sidechain != nullptr)
            std::copy_n ((*sidechain)[c].begin() + start, length, sidechainIn[c].begin());
        else
            std::fill (sidechainIn[c].begin(), sidechainIn[c].end(), 0.0f);
    }
    run (length);
    for (size_t c = 0; c < 2; ++c)
        std::copy_n (mainOut[c].begin(), length, output[c].begin() + start);
}

void Lv2Instance::run (int length)
{
    writeControlSequence();
    lilv_instance_run (instance, (uint32_t) length);
}

StereoAudio Lv2Instance::process (const StereoAudio& input, const StereoAudio* sidechain)
{
    const auto length = (int) input[0].size();
    auto output = silence (length);
    for (int start = 0; start < length; start += settings.maxBlockSize)
        runBlock (input, sidechain, output, start, std::min (settings.maxBlockSize, length - start));
    return output;
}

//==============================================================================
const void* Lv2Instance::portValue (const char* symbol, void* self, uint32_t* size, uint32_t* type)
{
    auto& host = *static_cast<Lv2Instance*> (self);
    const auto found = host.controlPorts.find (symbol);
    if (found == host.controlPorts.end())
        return nullptr;
    *size = sizeof (float);
    *type = host.bundle.urids().map (LV2_ATOM__Float);
    return &found->second;
}

void Lv2Instance::setPortValue (const char* symbol, void* self, const void* value, uint32_t size, uint32_t type)
{
    auto& host = *static_cast<Lv2Instance*> (self);
    const auto found = host.controlPorts.find (symbol);
    if (found != host.controlPorts.end() && size == sizeof (float) && type == host.bundle.urids().map (LV2_ATOM__Float))
        std::memcpy (&found->second, value, sizeof (float));
}

std::string Lv2Instance::saveState()
{
    auto& urids = bundle.urids();
    LilvState* state = lilv_state_new_from_instance (bundle.plugin(), instance, urids.mapFeature(), nullptr, nullptr, nullptr, nullptr, &Lv2Instance::portValue, this, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, features.data());
    if (state == nullptr)
        return {};
    char* text = lilv_state_to_string (bundle.world(), urids.mapFeature(), urids.unmapFeature(), state, "urn:sorvane:test:state", nullptr);
    std::string saved = text != nullptr ? text : "";
    lilv_free (text);
    lilv_state_free (state);
    return saved;
}

void Lv2Instance::restore (const LilvState* state)
{
    lilv_state_restore (state, instance, &Lv2Instance::setPortValue, this, 0, features.data());
}

bool Lv2Instance::restoreState (const std::string& savedState)
{
    LilvState* state = lilv_state_new_from_string (bundle.world(), bundle.urids().mapFeature(), savedState.c_str());
    if (state == nullptr)
        return false;
    restore (state);
    lilv_state_free (state);
    return true;
}

bool Lv2Instance::loadPreset (const std::string& label)
{
    auto* world = bundle.world();
    LilvNodes* presets = lilv_plugin_get_related (bundle.plugin(), bundle.node (LV2_PRESETS__Preset));
    bool loaded = false;
    LILV_FOREACH (nodes, i, presets)
    {
        const auto* preset = lilv_nodes_get (presets, i);
        lilv_world_load_resource (world, preset);
        LilvNode* name = lilv_world_get (world, preset, bundle.node (LILV_NS_RDFS "label"), nullptr);
        const bool matches = asText (name) == label;
        lilv_node_free (name);
        if (! matches)
            continue;

        if (LilvState* state = lilv_state_new_from_world (world, bundle.urids().mapFeature(), preset))
        {
            restore (state);
            lilv_state_free (state);
            loaded = true;
        }
        break;
    }
    lilv_nodes_free (presets);
    return loaded;
}
