// Renders the plug-in's five images, at 1x and at 2x, and helps to review them.
//
//   ArtworkGenerator render FOLDER               writes every PNG into FOLDER
//   ArtworkGenerator files                       lists their names, in the order the plug-in embeds them
//   ArtworkGenerator contact-sheet FOLDER FILE   writes a review sheet of FOLDER's PNGs
//   ArtworkGenerator decode-times FILE...        prints size and decode time of each file
//   ArtworkGenerator restart-points FOLDER       marks the filmstrips in FOLDER for decoding in bands
//
// Everything is painted from fixed seeds, so a run reproduces the same files.

#include "ArtworkIo.h"
#include "ContactSheet.h"
#include "DecodeTiming.h"
#include "EmblemArt.h"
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
    // The filmstrips decode side by side in bands of whole frames: at 1x
    // from restart points in one file, at 2x from one file each, which
    // restart points cut in four again: pieces of the 1x pieces' size.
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

// The 1x images under their own names, then the 2x ones as NAME_2x.png or,
// in bands, NAME_2x_0.png, NAME_2x_1.png and so on.
juce::String fileName (const Artwork& artwork, int scale, int band)
{
    juce::String name (artwork.name);
    if (scale == 2)
        name << "_2x" << (artwork.bands > 1 ? "_" + juce::String (band) : juce::String());
    return name + ".png";
}

juce::Image bandOf (const juce::Image& image, int band, int bands)
{
    if (bands == 1)
        return image;

    const auto frameSize = image.getWidth();
    const auto framesPerBand = image.getHeight() / frameSize / bands;
    return image.getClippedImage ({ 0, band * framesPerBand * frameSize, frameSize, framesPerBand * frameSize }).createCopy();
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
    {
        for (const auto& artwork : kArtworks)
        {
            const auto image = artwork.paint (scale);
            const auto bands = scale == 2 ? artwork.bands : 1;

            for (int band = 0; band < bands; ++band)
                if (! Art::writePng (bandOf (image, band, bands), folder.getChildFile (fileName (artwork, scale, band))))
                    return fail ("cannot write " + fileName (artwork, scale, band));
        }
    }

    return 0;
}

int listFiles()
{
    for (const auto scale : { 1, 2 })
        for (const auto& artwork : kArtworks)
            for (int band = 0; band < (scale == 2 ? artwork.bands : 1); ++band)
                std::printf ("%s\n", fileName (artwork, scale, band).toRawUTF8());

    return 0;
}

int markRestartPoints (const juce::File& folder)
{
    constexpr int piecesPerBandAt2x = 4;
    for (const auto& artwork : kArtworks)
    {
        if (artwork.bands == 1)
            continue;

        if (! Art::markRestartPoints (folder.getChildFile (fileName (artwork, 1, 0)), artwork.bands))
            return fail ("cannot mark " + fileName (artwork, 1, 0));

        for (int band = 0; band < artwork.bands; ++band)
            if (! Art::markRestartPoints (folder.getChildFile (fileName (artwork, 2, band)), piecesPerBandAt2x))
                return fail ("cannot mark " + fileName (artwork, 2, band));
    }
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

    if (command == "files" && args.size() == 1)
        return listFiles();

    if (command == "contact-sheet" && args.size() == 3)
        return contactSheet (argumentFile (args[1]), argumentFile (args[2]));

    if (command == "decode-times" && args.size() >= 2)
        return decodeTimes (juce::StringArray (args.begin() + 1, args.size() - 1));

    if (command == "restart-points" && args.size() == 2)
        return markRestartPoints (argumentFile (args[1]));

    return fail ("usage: ArtworkGenerator render FOLDER | files | contact-sheet FOLDER FILE | decode-times FILE... | restart-points FOLDER");
}
