/*
 * Connects the host to the parameter tree and the preset manager: it declares the buses, saves and
 * restores the tree as XML, and offers the factory presets as host programs. The name of the
 * loaded preset lives in the tree itself, so it is saved along with the values. currentProgram
 * follows that name through the callback set in the constructor.
 */
#include "PluginProcessor.h"

#include "PluginEditor.h"

namespace
{
const juce::Identifier stateType { "PARAMS" };
const char* const initPresetName = "Init (Dotted 1/8)";
} // namespace

// The sidechain is the second input bus, index 1, which isBusesLayoutSupported relies on. It
// starts disabled.
juce::AudioProcessor::BusesProperties SorvaneProcessor::makeBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
        .withInput ("Sidechain", juce::AudioChannelSet::stereo(), false);
}

// presetManager keeps a reference to parameters, so parameters must be built first; the order of
// declaration in the class decides that, not this list.
SorvaneProcessor::SorvaneProcessor()
    : juce::AudioProcessor (makeBuses()),
      parameters (*this, nullptr, stateType, createParameterLayout()),
      presetManager (parameters)
{
    // Slot i belongs to ParamIDs::all[i], so both must keep the same order.
    for (size_t i = 0; i < rawValues.size(); ++i)
        rawValues[i] = parameters.getRawParameterValue (ParamIDs::all[i]);

    // Set before the initial preset is loaded, so that load is already reported. The arguments are
    // ignored because the handler reads the name back from the manager.
    presetManager.onPresetChanged = [this] (const juce::String&, bool)
    { onPresetNameChanged(); };

    // Found by name, so the preset may sit in any row of the table. Without a match the parameters
    // keep their defaults.
    const auto initRow = PresetManager::findFactoryIndex (initPresetName);
    if (initRow >= 0)
    {
        presetManager.loadFactory (initRow);
        currentProgram = initRow;
    }
}

SorvaneProcessor::~SorvaneProcessor() = default;

const juce::String SorvaneProcessor::getName() const { return "Sorvane"; }

void SorvaneProcessor::prepareToPlay (double, int) {}

void SorvaneProcessor::releaseResources() {}

void SorvaneProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
}

double SorvaneProcessor::getTailLengthSeconds() const { return 0.0; }

bool SorvaneProcessor::acceptsMidi() const { return false; }
bool SorvaneProcessor::producesMidi() const { return false; }

juce::AudioProcessorParameter* SorvaneProcessor::getBypassParameter() const
{
    // Hosts may ask while the tree is still being built.
    if (! parameters.state.isValid())
        return nullptr;
    return parameters.getParameter (ParamIDs::bypass);
}

juce::AudioProcessorEditor* SorvaneProcessor::createEditor() { return new SorvaneEditor (*this); }
bool SorvaneProcessor::hasEditor() const { return true; }

//==============================================================================
int SorvaneProcessor::getNumPrograms() { return juce::jmax (1, (int) PresetManager::factory().size()); }

int SorvaneProcessor::getCurrentProgram() { return currentProgram; }

void SorvaneProcessor::setCurrentProgram (int index)
{
    const auto size = (int) PresetManager::factory().size();
    // Must come before the clamp, whose upper limit would be -1 for an empty table.
    if (size == 0)
        return;

    // An index outside the table goes to the nearest row: with 10 rows, 99 loads row 9.
    currentProgram = juce::jlimit (0, size - 1, index);
    presetManager.loadFactory (currentProgram);
}

const juce::String SorvaneProcessor::getProgramName (int index)
{
    const auto& table = PresetManager::factory();
    if (table.empty())
        return {};
    return table[(size_t) juce::jlimit (0, (int) table.size() - 1, index)].name;
}

void SorvaneProcessor::changeProgramName (int, const juce::String&) {}

// A name that is not in the factory table, such as a user preset's, leaves the last factory row as
// the current program, so the host still gets a valid index.
void SorvaneProcessor::onPresetNameChanged()
{
    const auto row = PresetManager::findFactoryIndex (presetManager.getCurrentName());
    if (row >= 0)
        currentProgram = row;
}

//==============================================================================
void SorvaneProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState brings the tree up to date with the parameter values before it is written.
    if (auto xml = parameters.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void SorvaneProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Data that does not parse, or has another root tag, is dropped before anything is touched, so
    // the present state stays.
    const auto xml = getXmlFromBinary (data, sizeInBytes);
    if (xml == nullptr || ! xml->hasTagName (parameters.state.getType().toString()))
        return;

    // The root tag is matched without regard to case; keep the tree's own type
    // so later saves and preset files still carry it exactly.
    juce::ValueTree restored (parameters.state.getType());
    restored.copyPropertiesAndChildrenFrom (juce::ValueTree::fromXml (*xml), nullptr);
    parameters.replaceState (restored);
}

//==============================================================================
bool SorvaneProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mainOut = layout.getMainOutputChannelSet();
    const auto mainIn = layout.getMainInputChannelSet();

    if (mainOut != juce::AudioChannelSet::stereo() && mainOut != juce::AudioChannelSet::mono())
        return false;

    // Input and output must have the same width: mono to stereo is refused.
    if (mainIn != mainOut)
        return false;

    if (layout.inputBuses.size() > 1)
    {
        // The sidechain width is independent of the main buses, so a mono plug-in may have a
        // stereo sidechain.
        const auto& sidechain = layout.inputBuses.getReference (1);
        if (! sidechain.isDisabled() && sidechain != juce::AudioChannelSet::mono() && sidechain != juce::AudioChannelSet::stereo())
            return false;
    }

    return true;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new SorvaneProcessor(); }
