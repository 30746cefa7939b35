// Renders the plug-in's five images and helps to review them.
//
//   ArtworkGenerator render FOLDER               writes the five PNGs into FOLDER
//   ArtworkGenerator contact-sheet FOLDER FILE   writes a review sheet of FOLDER's PNGs
//   ArtworkGenerator decode-times FILE...        prints size and decode time of each file
//
// Everything is painted from fixed seeds, so a run reproduces the same files.

#include "ArtworkIo.h"
#include "ContactSheet.h"
#include "DecodeTiming.h"
#include "EmblemArt.h"
#include "KnobArt.h"
#include "PanelArt.h"
#include "VuMeterArt.h"
#include "WordmarkArt.h"

namespace
{
struct Artwork
{
    const char* fileName;
    juce::Image (*paint)();
};

// In the order the plug-in embeds them.
const Artwork kArtworks[] = {
    { "logo_kst.png", Art::paintEmblem },
    { "logo_kestrune.png", Art::paintWordmark },
    { "panel_metal.png", Art::paintPanel },
    { "knob_strip.png", Art::paintKnobStrip },
    { "vu_meter.png", Art::paintVuMeterStrip },
};

int fail (const juce::String& message)
{
    std::fprintf (stderr, "ArtworkGenerator: %s\n", message.toRawUTF8());
    return 1;
}

juce::File argumentFile (const juce::String& path) { return juce::File::getCurrentWorkingDirectory().getChildFile (path); }

int render (const juce::File& folder)
{
    if (! folder.createDirectory())
        return fail ("cannot create " + folder.getFullPathName());

    for (const auto& artwork : kArtworks)
        if (! Art::writePng (artwork.paint(), folder.getChildFile (artwork.fileName)))
            return fail (juce::String ("cannot write ") + artwork.fileName);

    return 0;
}

int contactSheet (const juce::File& folder, const juce::File& sheet)
{
    return Art::writePng (Art::makeContactSheet (folder), sheet) ? 0 : fail ("cannot write " + sheet.getFullPathName());
}

int decodeTimes (const juce::StringArray& paths)
{
    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (argumentFile (path));

    return Art::printDecodeTimes (files) ? 0 : fail ("cannot decode every file");
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const auto command = args[0];

    if (command == "render" && args.size() == 2)
        return render (argumentFile (args[1]));

    if (command == "contact-sheet" && args.size() == 3)
        return contactSheet (argumentFile (args[1]), argumentFile (args[2]));

    if (command == "decode-times" && args.size() >= 2)
        return decodeTimes (juce::StringArray (args.begin() + 1, args.size() - 1));

    return fail ("usage: ArtworkGenerator render FOLDER | contact-sheet FOLDER FILE | decode-times FILE...");
}
