// Renders the plug-in's five images, at 1x and at 2x, and helps to review them.
//
//   ArtworkGenerator render FOLDER               writes every PNG into FOLDER
//   ArtworkGenerator files                       lists the PNGs the plug-in embeds, in its order
//   ArtworkGenerator contact-sheet FOLDER FILE   writes a review sheet of FOLDER's PNGs
//   ArtworkGenerator decode-times FILE...        prints size and decode time of each file
//   ArtworkGenerator restart-points FOLDER       marks the 1x filmstrips in FOLDER for decoding in bands
//   ArtworkGenerator frames FILE PNG...          writes the filmstrip the PNGs hold in turn as FILE,
//                                                in the form the plug-in embeds at 2x
//
// Everything is painted from fixed seeds, so a run reproduces the same files.

#include "ArtworkIo.h"
#include "ContactSheet.h"
#include "DecodeTiming.h"
#include "EmblemArt.h"
#include "FilmstripFrames.h"
#include "KnobArt.h"
#include "PanelArt.h"
#include "RestartPoints.h"
#include "VuMeterArt.h"
#include "WordmarkArt.h"

namespace
{
struct Artwork
{
    const char* name;
    juce::Image (*paint) (int scale);
    // The filmstrips at 1x decode side by side in bands of whole frames,
    // from restart points in their PNG; 1 for a single picture. At 2x a
    // filmstrip's PNG is rendered for `frames` to write the embedded form of.
    int bands;
};

// In the order the plug-in embeds them.
const Artwork kArtworks[] = {
    { "logo_kst", Art::paintEmblem, 1 },
    { "logo_kestrune", Art::paintWordmark, 1 },
    { "panel_metal", Art::paintPanel, 1 },
    { "knob_strip", Art::paintKnobStrip, 2 },
    { "vu_meter", Art::paintVuMeterStrip, 4 },
};

bool isFilmstrip (const Artwork& artwork) { return artwork.bands > 1; }

// The 1x images under their own names, then the 2x ones as NAME_2x.png.
juce::String fileName (const Artwork& artwork, int scale)
{
    return juce::String (artwork.name) + (scale == 2 ? "_2x.png" : ".png");
}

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

    for (const auto scale : { 1, 2 })
        for (const auto& artwork : kArtworks)
            if (! Art::writePng (artwork.paint (scale), folder.getChildFile (fileName (artwork, scale))))
                return fail ("cannot write " + fileName (artwork, scale));

    return 0;
}

int listFiles()
{
    for (const auto scale : { 1, 2 })
        for (const auto& artwork : kArtworks)
            if (scale == 1 || ! isFilmstrip (artwork))
                std::printf ("%s\n", fileName (artwork, scale).toRawUTF8());

    return 0;
}

int markRestartPoints (const juce::File& folder)
{
    for (const auto& artwork : kArtworks)
        if (isFilmstrip (artwork) && ! Art::markRestartPoints (folder.getChildFile (fileName (artwork, 1)), artwork.bands))
            return fail ("cannot mark " + fileName (artwork, 1));
    return 0;
}

int writeFrames (const juce::File& file, const juce::StringArray& pngPaths)
{
    juce::Array<juce::File> pngs;
    for (const auto& path : pngPaths)
        pngs.add (argumentFile (path));

    return Art::writeFilmstripFile (pngs, file) ? 0 : fail ("cannot write " + file.getFullPathName());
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

    if (command == "files" && args.size() == 1)
        return listFiles();

    if (command == "contact-sheet" && args.size() == 3)
        return contactSheet (argumentFile (args[1]), argumentFile (args[2]));

    if (command == "decode-times" && args.size() >= 2)
        return decodeTimes (juce::StringArray (args.begin() + 1, args.size() - 1));

    if (command == "restart-points" && args.size() == 2)
        return markRestartPoints (argumentFile (args[1]));

    if (command == "frames" && args.size() >= 3)
        return writeFrames (argumentFile (args[1]), juce::StringArray (args.begin() + 2, args.size() - 2));

    return fail ("usage: ArtworkGenerator render FOLDER | files | contact-sheet FOLDER FILE | decode-times FILE... | restart-points FOLDER | frames FILE PNG...");
}
