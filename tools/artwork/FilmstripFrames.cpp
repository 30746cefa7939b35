/*
 * Decodes the PNGs in the order given, gathers their frames into a single band and writes the
 * encoded result. The target file is not touched unless every PNG decodes.
 */
#include "FilmstripFrames.h"

#include "artwork/FilmstripFile.h"
#include "artwork/PngDecoder.h"

namespace Art
{
bool writeFilmstripFile (const juce::Array<juce::File>& pngs, const juce::File& file)
{
    Filmstrip::Band frames;
    int frameSize = 0;
    for (const auto& png : pngs)
    {
        juce::MemoryBlock data;
        const auto decoded = png.loadFileAsData (data)
                             && PngDecoder::decodeFrames (data.getData(), data.getSize(), [&] (const juce::Image& frame)
                                                          {
                                                              // The last frame's width stands for the whole strip,
                                                              // so all PNGs must share one frame size.
                                                              frameSize = frame.getWidth();
                                                              frames.add (frame); });
        if (! decoded || frameSize == 0)
            return false;
    }

    std::vector<Filmstrip::Band> bands;
    bands.push_back (std::move (frames));
    const auto written = FilmstripFile::write (Filmstrip (frameSize, std::move (bands), 1));
    // replaceWithData deletes the file when given no bytes, hence the size test.
    return written.getSize() > 0 && file.replaceWithData (written.getData(), written.getSize());
}
} // namespace Art
