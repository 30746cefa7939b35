// Writes the seed corpora and dictionaries for the fuzz targets from what
// the plug-in itself saves: its state blob for every factory program (and
// that blob as the LV2 wrapper stores it), its user preset files, its
// settings files, and command lines naming its presets, parameters and
// values.
//
//   fuzz-seeds FOLDER    (one subfolder and one .dict file per target)
#include "FuzzSupport.h"
#include "gui/Zoom.h"
#include "gui/ZoomSettings.h"
#include "plugin/PluginProcessor.h"
#include "state/UserPresetFiles.h"

#include <vector>

namespace
{
// One target's corpus folder, filled with files numbered in the order they are added.
class Seeds
{
public:
    Seeds (const juce::File& root, const char* target) : folder (root.getChildFile (target))
    {
        // Emptied first, so seeds of an earlier run do not linger among the new ones. Whatever
        // else lies in that subfolder goes too.
        folder.deleteRecursively();
        folder.createDirectory();
    }

    void add (const void* data, size_t size)
    {
        // Padded so that names sort in order: 7 becomes 007. From 1000 on the names just grow
        // longer and still do not clash.
        folder.getChildFile (juce::String (count++).paddedLeft ('0', 3)).replaceWithData (data, size);
    }

    // Writes the UTF-8 bytes without a terminator; a seed that must end in NUL has to pass its
    // size to the overload above.
    void add (const juce::String& text) { add (text.toRawUTF8(), text.getNumBytesAsUTF8()); }
    void add (const juce::MemoryBlock& block) { add (block.getData(), block.getSize()); }

private:
    juce::File folder;
    int count = 0;
};

// Arguments as argv holds them, each ended by NUL but the last.
juce::MemoryBlock commandLine (const juce::StringArray& arguments)
{
    juce::MemoryOutputStream out;
    for (int i = 0; i < arguments.size(); ++i)
    {
        // NUL goes between arguments only, because the render options target starts a new argument
        // at each one: a NUL at the end would add an empty argument there.
        if (i > 0)
            out.writeByte (0);
        out << arguments[i];
    }
    return out.getMemoryBlock();
}

void writeDictionary (const juce::File& file, const juce::StringArray& tokens)
{
    juce::StringArray lines;
    // A libFuzzer dictionary takes one quoted token per line. Backslashes are doubled before
    // quotes are escaped; the other way round, the backslash put before a quote would be doubled
    // as well and the quote would end the token early.
    for (const auto& token : tokens)
        lines.add ("\"" + token.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"");
    file.replaceWithText (lines.joinIntoString ("\n") + "\n");
}

void writeStateSeeds (SorvaneProcessor& processor, const juce::File& root)
{
    Seeds blobs (root, "state_blob"), lv2 (root, "lv2_state"), presets (root, "user_preset"), renderPresets (root, "render_preset_file");
    auto& manager = processor.presetManager;
    // Pass -1 loads nothing and so records the state the processor arrives in; the passes from 0
    // on each record a factory program.
    for (int program = -1; program < processor.getNumPrograms(); ++program)
    {
        if (program >= 0)
            manager.loadFactory (program);
        juce::MemoryBlock blob;
        processor.getStateInformation (blob);
        blobs.add (blob);
        // What the LV2 wrapper stores: the blob in Base64, ended by NUL.
        const auto text = blob.toBase64Encoding();
        lv2.add (text.toRawUTF8(), text.getNumBytesAsUTF8() + 1);

        // The preset is saved through the manager and read back from disk, so the seed holds the
        // bytes a real preset file has. If saving fails, only the two state seeds are kept for
        // that program.
        if (program >= 0 && manager.saveUserPreset (manager.getCurrentName()))
        {
            juce::MemoryBlock file;
            UserPresetFiles::fileFor (manager.getPresetFolder(), manager.getCurrentName()).loadFileAsData (file);
            presets.add (file);
            renderPresets.add (file);
        }
    }

    // Besides pieces of the format there are numbers that strain a reader: 1e39 fits a double but
    // is beyond the largest float, about 3.4e38.
    juce::StringArray tokens { "VC2!", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<PARAMS", "</PARAMS>", "<PARAM", "/>", "id=\"", "value=\"", "presetName=\"", "isUserPreset=\"", "&amp;", "&#x", "<!--", "-->", "<![CDATA[", "]]>", "nan", "inf", "1e39" };
    for (const auto* id : Param::ids)
        tokens.add (id);
    writeDictionary (root.getChildFile ("state_blob.dict"), tokens);
    writeDictionary (root.getChildFile ("user_preset.dict"), tokens);
    writeDictionary (root.getChildFile ("render_preset_file.dict"), tokens);
    writeDictionary (root.getChildFile ("lv2_state.dict"), { "VkMyI", "PFBBUkFNUyB", "=", "==" });
}

void writeSettingsSeeds (const juce::File& root)
{
    Seeds settings (root, "settings");
    const auto file = FuzzSupport::configHome().getChildFile ("settings.xml");
    // Each save overwrites the same file, so its text is copied into the corpus before the next
    // zoom is written.
    for (const auto zoom : Zoom::steps)
        if (ZoomSettings::save (file, zoom))
            settings.add (file.loadFileAsString());
    // 1e400 is beyond the range of a double, which ends near 1.8e308.
    writeDictionary (root.getChildFile ("settings.dict"), { "<SORVANE_SETTINGS", "zoom=\"", "/>", "1.25", "1e400", "nan", "-0" });
}

void writeCommandLineSeeds (SorvaneProcessor& processor, const juce::File& root)
{
    Seeds lines (root, "render_options");
    juce::StringArray tokens { "--preset", "--preset-file", "--set", "--bpm", "--sidechain", "--tail", "--tail-limit", "--block", "--plugin", "--float", "--quiet", "--list", "--make-test-signal", "--help", "auto", "pluck", "kick", "=" };

    for (int program = 0; program < processor.getNumPrograms(); ++program)
    {
        lines.add (commandLine ({ "in.wav", "out.wav", "--preset", processor.getProgramName (program) }));
        tokens.add (processor.getProgramName (program));
    }
    // The same name the render fixture saves as a user preset, so this line reaches a user preset
    // there; change both together.
    lines.add (commandLine ({ "in.wav", "out.wav", "--preset", "Mój Dub" }));

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr)
            continue;
        const auto id = ranged->getParameterID();
        tokens.add (id);
        auto values = ranged->getAllValueStrings();
        // A parameter that lists no value strings, as a continuous one does, gets a single seed
        // from its current text and its label.
        if (values.isEmpty())
            values.add (ranged->getCurrentValueAsText() + " " + ranged->getLabel());
        for (const auto& value : values)
            lines.add (commandLine ({ "in.wav", "out.wav", "--set", id + "=" + value }));
    }

    lines.add (commandLine ({ "vocal.wav", "vocal-delay.wav", "--preset", "Lead Wide Ping", "--bpm", "124", "--tail", "auto" }));
    lines.add (commandLine ({ "lead.flac", "lead-ducked.flac", "--preset", "Kick SC Lead", "--sidechain", "kick.wav" }));
    lines.add (commandLine ({ "loop.wav", "loop-slap.wav", "--preset", "Slapback", "--set", "mix=30", "--set", "mode=Cross", "--float" }));
    // Options joined to their values by an equals sign, where the lines above pass the value as
    // the next argument.
    lines.add (commandLine ({ "in.wav", "out.wav", "--tail=12.5", "--tail-limit=60", "--block=256", "--quiet", "--plugin", "~/x/Sorvane.vst3" }));
    lines.add (commandLine ({ "--list", "--plugin", "Sorvane.vst3" }));
    lines.add (commandLine ({ "--make-test-signal", "pluck", "out.wav", "--bpm", "90" }));
    lines.add (commandLine ({ "--help" }));
    writeDictionary (root.getChildFile ("render_options.dict"), tokens);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: fuzz-seeds FOLDER" << std::endl;
        return 2;
    }
    // A relative FOLDER is taken from the working directory, an absolute one as it stands.
    const auto root = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    root.createDirectory();

    // Must come before the processor exists, so that the presets saved below land in the private
    // configuration folder and not in the user's own.
    FuzzSupport::start();
    {
        SorvaneProcessor processor;
        // Goes first because it reads current parameter values, which loading the factory programs
        // in writeStateSeeds then changes.
        writeCommandLineSeeds (processor, root);
        writeStateSeeds (processor, root);
    }
    writeSettingsSeeds (root);
    return 0;
}
