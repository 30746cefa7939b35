#pragma once

// The LV2 headers JUCE carries, which come first on the include path, trip
// the project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include <lv2/atom/atom.h>
#include <lv2/atom/forge.h>
#include <lv2/atom/util.h>
#pragma GCC diagnostic pop
#include <lv2/urid/urid.h>

#include <cstdint>
#include <vector>

namespace juce
{
class AudioProcessor;
class AudioProcessorParameter;
} // namespace juce

// Answers the host's patch:Get with the parameters' values. JUCE 7.0.5's
// wrapper reads only patch:Set and reports only the changes the plug-in
// makes itself, so hosts that ask for the values (Qtractor, jalv) would
// show every parameter at its minimum. A patch:Get for one parameter, or
// for all with no property, is noted before the wrapper's block; after it,
// each parameter asked for is reported with a patch:Set of its plain value,
// appended to the wrapper's messages on the notify port. What does not fit
// there goes with the next block. Runs on the audio thread: nothing is
// allocated after construction.
class PatchGetAnswers
{
public:
    PatchGetAnswers (const juce::AudioProcessor& processor, const LV2_URID_Map& map, const char* pluginUri);

    // The control port and the notify port, as the host connects them; any
    // other port is none of this.
    void connect (uint32_t port, void* data);

    // Before the wrapper's block: the host's patch:Get messages, and the
    // room the host gives the notify port (the wrapper overwrites it).
    void readRequests();
    // After the wrapper's block: the answers, as many as fit.
    void writeAnswers();

    PatchGetAnswers (const PatchGetAnswers&) = delete;
    PatchGetAnswers& operator= (const PatchGetAnswers&) = delete;

private:
    struct Parameter
    {
        const juce::AudioProcessorParameter* parameter;
        LV2_URID property;
    };

    void noteRequest (const LV2_Atom_Object& get);
    void writeSet (const Parameter& parameter);

    std::vector<Parameter> parameters; // in the wrapper's order
    std::vector<char> asked; // by parameter
    size_t unanswered = 0; // how many of them are asked for
    uint32_t controlPort, notifyPort; // the wrapper's numbering
    const LV2_Atom_Sequence* control = nullptr;
    LV2_Atom_Sequence* notify = nullptr;
    uint32_t notifyCapacity = 0; // bytes, the atom's header included
    LV2_Atom_Forge forge;
    LV2_URID plugin, sequenceType, objectType, blankType, uridType, patchGet, patchSet, patchSubject, patchProperty, patchValue;
};
