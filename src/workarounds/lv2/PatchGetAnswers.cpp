/*
 * Turns the host's requests for parameter values into flags before a block, and the flags into
 * messages after it. connect keeps the two port pointers, readRequests sets a flag in asked for
 * each parameter requested, and writeAnswers clears the flag once the value is written.
 * readRequests must run before the wrapper's block and writeAnswers after it: the first takes the
 * notify port's capacity from a field the wrapper then reuses for its message length. Flags
 * without room stay set for a later block.
 */
#include "PatchGetAnswers.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <lv2/patch/patch.h>

#include <string>

namespace
{
// A patch:Set of one float-valued property, as its event takes it in a sequence.
constexpr uint32_t setEventBytes = sizeof (LV2_Atom_Event) + sizeof (LV2_Atom_Object_Body)
                                   + 2 * (sizeof (LV2_Atom_Property_Body) + sizeof (uint64_t));

// The value the wrapper reports for a parameter: its plain value.
float plainValue (const juce::AudioProcessorParameter& parameter)
{
    // getValue() is normalised to 0..1, so a ranged parameter is converted back to its own range;
    // one of another type is reported as it is.
    if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (&parameter))
        return ranged->convertFrom0to1 (ranged->getValue());
    return parameter.getValue();
}

// The wrapper's URI for a parameter: the plug-in's, a colon and the ID.
std::string propertyUri (const char* pluginUri, const juce::AudioProcessorParameter& parameter)
{
    const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*> (&parameter);
    // Without an ID the index stands in: parameter 3 of plug-in "urn:x" becomes "urn:x:3".
    const auto id = hosted != nullptr ? hosted->getParameterID() : juce::String (parameter.getParameterIndex());
    return std::string (pluginUri) + ":" + id.toStdString();
}
} // namespace

// With 2 inputs and 2 outputs the control port is 4 and the notify port 5. notifyPort reads
// controlPort, so their order of declaration matters.
PatchGetAnswers::PatchGetAnswers (const juce::AudioProcessor& processor, const LV2_URID_Map& map, const char* pluginUri)
    // The wrapper numbers the audio inputs, the audio outputs, then the control and notify ports.
    : controlPort ((uint32_t) (processor.getTotalNumInputChannels() + processor.getTotalNumOutputChannels())),
      notifyPort (controlPort + 1)
{
    const auto urid = [&] (const char* uri)
    { return map.map (map.handle, uri); };
    // URIs are mapped once here, so later blocks compare numbers. Index i means the same parameter
    // in parameters and in asked.
    for (const auto* parameter : processor.getParameters())
        parameters.push_back ({ parameter, urid (propertyUri (pluginUri, *parameter).c_str()) });
    asked.assign (parameters.size(), 0);

    lv2_atom_forge_init (&forge, const_cast<LV2_URID_Map*> (&map));
    plugin = urid (pluginUri);
    sequenceType = urid (LV2_ATOM__Sequence);
    objectType = urid (LV2_ATOM__Object);
    blankType = urid (LV2_ATOM__Blank);
    uridType = urid (LV2_ATOM__URID);
    patchGet = urid (LV2_PATCH__Get);
    patchSet = urid (LV2_PATCH__Set);
    patchSubject = urid (LV2_PATCH__subject);
    patchProperty = urid (LV2_PATCH__property);
    patchValue = urid (LV2_PATCH__value);
}

void PatchGetAnswers::connect (uint32_t port, void* data)
{
    if (port == controlPort)
        control = static_cast<const LV2_Atom_Sequence*> (data);
    else if (port == notifyPort)
        notify = static_cast<LV2_Atom_Sequence*> (data);
}

void PatchGetAnswers::readRequests()
{
    // On entry atom.size is the room for the body alone: 4096 there means 4104 bytes with the
    // 8-byte header.
    notifyCapacity = notify != nullptr ? (uint32_t) sizeof (LV2_Atom) + notify->atom.size : 0;
    if (control == nullptr || control->atom.type != sequenceType)
        return;

    for (const auto* event = lv2_atom_sequence_begin (&control->body); ! lv2_atom_sequence_is_end (&control->body, control->atom.size, event); event = lv2_atom_sequence_next (event))
    {
        const auto& body = event->body;
        // The size check comes before the cast, because otype lies in the object's body.
        if ((body.type == objectType || body.type == blankType) && body.size >= sizeof (LV2_Atom_Object_Body))
        {
            const auto& object = reinterpret_cast<const LV2_Atom_Object&> (body);
            if (object.body.otype == patchGet)
                noteRequest (object);
        }
    }
}

void PatchGetAnswers::noteRequest (const LV2_Atom_Object& get)
{
    // A key the object lacks leaves its pointer null; the closing 0 ends the list of queries.
    const LV2_Atom* subject = nullptr;
    const LV2_Atom* property = nullptr;
    lv2_atom_object_get (&get, patchSubject, &subject, patchProperty, &property, 0);

    const auto names = [this] (const LV2_Atom* atom, LV2_URID urid)
    { return atom->type == uridType && atom->size >= sizeof (LV2_URID) && reinterpret_cast<const LV2_Atom_URID*> (atom)->body == urid; };
    // A request without a subject is taken as meant for this plug-in.
    if (subject != nullptr && ! names (subject, plugin))
        return;

    // A property that matches no parameter sets nothing. Skipping flags already set keeps
    // unanswered equal to their number when a parameter is asked for twice.
    for (size_t i = 0; i < parameters.size(); ++i)
        if ((property == nullptr || names (property, parameters[i].property)) && asked[i] == 0)
        {
            asked[i] = 1;
            ++unanswered;
        }
}

void PatchGetAnswers::writeAnswers()
{
    // Most blocks have nothing to answer. Otherwise only after a sequence the
    // wrapper wrote whole, within the host's room.
    if (unanswered == 0 || notify == nullptr || notify->atom.type != sequenceType || notify->atom.size % sizeof (uint64_t) != 0
        || sizeof (LV2_Atom) + notify->atom.size > notifyCapacity)
        return;

    lv2_atom_forge_set_buffer (&forge, reinterpret_cast<uint8_t*> (notify), notifyCapacity);
    // Setting the buffer put the offset back to 0; writing must resume behind the wrapper's events
    // instead.
    forge.offset = sizeof (LV2_Atom) + notify->atom.size;
    LV2_Atom_Forge_Frame sequence;
    // With the wrapper's sequence pushed as the open frame, whatever is forged next also adds to
    // its atom.size.
    lv2_atom_forge_push (&forge, &sequence, (LV2_Atom_Forge_Ref) notify);
    // An answer takes 16 + 8 + 2 * (16 + 8) = 72 bytes, so 150 free bytes hold two. The
    // subtraction can't wrap, as the offset was checked against the capacity.
    for (size_t i = 0; i < parameters.size() && forge.size - forge.offset >= setEventBytes; ++i)
    {
        if (asked[i] == 0)
            continue;
        writeSet (parameters[i]);
        asked[i] = 0;
        --unanswered;
    }
    lv2_atom_forge_pop (&forge, &sequence);
}

void PatchGetAnswers::writeSet (const Parameter& parameter)
{
    lv2_atom_forge_frame_time (&forge, 0);
    LV2_Atom_Forge_Frame object;
    // The object's frame nests in the sequence's, so the sizes of both grow with each key and
    // value.
    lv2_atom_forge_object (&forge, &object, 0, patchSet);
    lv2_atom_forge_key (&forge, patchProperty);
    lv2_atom_forge_urid (&forge, parameter.property);
    lv2_atom_forge_key (&forge, patchValue);
    lv2_atom_forge_float (&forge, plainValue (*parameter.parameter));
    // Closes the object, so that the next event becomes its sibling and not part of it.
    lv2_atom_forge_pop (&forge, &object);
}
