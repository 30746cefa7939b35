#pragma once

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/atom/forge.h>
#include <lv2/options/options.h>
#include <lv2/urid/urid.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A small LV2 host on lilv, the library most Linux LV2 hosts use: it loads
// one plug-in from one bundle folder, connects its ports the way the TTL
// asks, sets parameters with patch:Set messages on the control atom port (as
// JUCE's LV2 build takes them) or control ports by symbol, and saves and
// restores state through the LV2 state extension. One thread drives it.

// Interns URIs for urid:map and urid:unmap.
class UridMap
{
public:
    UridMap();
    LV2_URID map (const char* uri);
    const char* unmap (LV2_URID urid) const;

    LV2_URID_Map* mapFeature() { return &mapData; }
    LV2_URID_Unmap* unmapFeature() { return &unmapData; }

private:
    std::deque<std::string> uris; // URID n is uris[n - 1]; a deque keeps the strings in place
    LV2_URID_Map mapData;
    LV2_URID_Unmap unmapData;
};

// The bundle as lilv reads it.
class Lv2Bundle
{
public:
    // Null, with the reason in error, when the bundle or the plug-in is missing.
    static std::unique_ptr<Lv2Bundle> load (const std::string& folder, const std::string& pluginUri, std::string& error);
    ~Lv2Bundle();

    LilvWorld* world() const { return lilvWorld; }
    const LilvPlugin* plugin() const { return lilvPlugin; }
    const std::string& pluginUri() const { return uri; }
    // A node for a URI, owned by the bundle.
    const LilvNode* node (const std::string& uriText);
    // The URI of one of the plug-in's parameters, by its string ID.
    std::string parameterUri (const std::string& parameterID) const { return uri + ":" + parameterID; }

    UridMap& urids() { return uridMap; }

    Lv2Bundle (const Lv2Bundle&) = delete;
    Lv2Bundle& operator= (const Lv2Bundle&) = delete;

private:
    Lv2Bundle() = default;

    LilvWorld* lilvWorld = nullptr;
    const LilvPlugin* lilvPlugin = nullptr;
    std::string uri;
    std::map<std::string, LilvNode*> nodes;
    UridMap uridMap;
};

// The form in which a host gives buf-size:maxBlockLength: hosts differ.
struct BlockLengthForm
{
    const char* type = LV2_ATOM__Int;
    uint32_t size = sizeof (int32_t);
    int64_t value = 0; // 0 gives the maximum block size itself
};

struct Lv2Settings
{
    double sampleRate = 48000.0;
    int maxBlockSize = 512;
    BlockLengthForm blockLength;
    // The room the host gives the plug-in's notify port each block.
    uint32_t notifyCapacityBytes = 65536;
    // A host that connects only the ports the TTL requires.
    bool leaveOptionalPortsUnconnected = false;
};

// Stereo audio, one vector per channel.
using StereoAudio = std::vector<std::vector<float>>;
StereoAudio silence (int numSamples);

// One running instance of the plug-in.
class Lv2Instance
{
public:
    // Null when lilv cannot instantiate the plug-in.
    static std::unique_ptr<Lv2Instance> create (Lv2Bundle& bundle, const Lv2Settings& settings = {});
    ~Lv2Instance();

    // Sends patch:Set with the plain value at the start of the next block.
    void set (const std::string& parameterID, float plainValue);
    // Sends patch:Get for one parameter, or for all when the ID is empty,
    // after the next block's patch:Set messages.
    void ask (const std::string& parameterID = {});
    // The patch:Set messages the plug-in wrote on its notify port in the
    // last block, in order: parameter ID and plain value.
    std::vector<std::pair<std::string, float>> lastBlockReports() const;
    // Sets an input control port; false when the plug-in has none by that symbol.
    bool setControl (const std::string& symbol, float value);

    // Runs the main input (and the sidechain, when given) through the plug-in
    // in blocks of at most the maximum block size; returns the output.
    StereoAudio process (const StereoAudio& input, const StereoAudio* sidechain = nullptr);

    // The state as the host would store it in a project (Turtle text).
    std::string saveState();
    bool restoreState (const std::string& savedState);
    // Applies one of the bundle's presets, by its label.
    bool loadPreset (const std::string& label);

    // One block of at most the maximum block size straight from the main
    // input buffers into the output buffers (the sidechain's stay silent
    // unless written): what process does without copying.
    float* input (size_t channel) { return mainIn[channel].data(); }
    float* sidechainInput (size_t channel) { return sidechainIn[channel].data(); }
    const float* output (size_t channel) const { return mainOut[channel].data(); }
    void run (int length);

    // The plug-in's own handle, which a UI asks for through instance access.
    LV2_Handle handle() const { return lilv_instance_get_handle (instance); }

    Lv2Instance (const Lv2Instance&) = delete;
    Lv2Instance& operator= (const Lv2Instance&) = delete;

private:
    Lv2Instance (Lv2Bundle& bundle, const Lv2Settings& settings);
    bool start();
    void connectPorts();
    void runBlock (const StereoAudio& input, const StereoAudio* sidechain, StereoAudio& output, int start, int length);
    void writeControlSequence();
    void restore (const LilvState* state);

    static const void* portValue (const char* symbol, void* self, uint32_t* size, uint32_t* type);
    static void setPortValue (const char* symbol, void* self, const void* value, uint32_t size, uint32_t type);

    Lv2Bundle& bundle;
    Lv2Settings settings;
    LilvInstance* instance = nullptr;

    int64_t maxBlockLength = 0; // the option's value, in its first size bytes
    std::vector<LV2_Options_Option> options;
    std::vector<LV2_Feature> featureStorage;
    std::vector<const LV2_Feature*> features;

    std::vector<std::vector<float>> mainIn, sidechainIn, mainOut;
    std::map<std::string, float> controlPorts, outputPorts; // by symbol
    std::vector<uint64_t> controlInput, controlOutput; // atom sequences, 8-byte aligned
    LV2_Atom_Forge forge;
    // Mapped once: the map is a plain search, too slow for every block.
    LV2_URID chunkType = 0, sequenceType = 0, objectType = 0, uridType = 0, floatType = 0, patchSet = 0, patchProperty = 0, patchValue = 0;

    std::vector<std::pair<std::string, float>> pendingSets;
    std::vector<std::string> pendingGets;
};
