#include "artwork/Artwork.h"

#include "BinaryData.h"
#include "artwork/FilmstripFile.h"
#include "artwork/PngDecoder.h"
#include "artwork/PngRestartPoints.h"

#include <array>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

juce::Image ArtworkSet::sharedPicture (const juce::String& key, const std::function<juce::Image()>& draw) const
{
    return pictures.get (key, draw);
}

size_t ArtworkSet::decodedBytes() const
{
    size_t total = knobStrip.get().bytes() + vuStrip.get().bytes();
    for (const auto* image : { &makerLogo, &badgeLogo, &panel })
        total += pixelBytes (image->get());
    return total;
}

namespace Artwork
{
namespace
{
    constexpr auto threadOrLater = std::launch::async | std::launch::deferred;

    // A PNG, or a filmstrip in the form of FilmstripFile.
    struct Embedded
    {
        const char* data;
        int size;
    };

    using Pngs = std::vector<Embedded>;

    // The filmstrips are PNGs at 1x, as designed, and at 2x in the form that
    // holds what their frames share once.
    struct Resources
    {
        Embedded makerLogo, badgeLogo, panel, knobStrip, vuStrip;
    };

    const Resources& resourcesFor (Resolution resolution)
    {
        using namespace BinaryData;
        static const Resources x1 {
            { logo_kestrune_png, logo_kestrune_pngSize },
            { logo_kst_png, logo_kst_pngSize },
            { panel_metal_png, panel_metal_pngSize },
            { knob_strip_png, knob_strip_pngSize },
            { vu_meter_png, vu_meter_pngSize },
        };
        static const Resources x2 {
            { logo_kestrune_2x_png, logo_kestrune_2x_pngSize },
            { logo_kst_2x_png, logo_kst_2x_pngSize },
            { panel_metal_2x_png, panel_metal_2x_pngSize },
            { knob_strip_2x_frames, knob_strip_2x_framesSize },
            { vu_meter_2x_frames, vu_meter_2x_framesSize },
        };
        return resolution == Resolution::x2 ? x2 : x1;
    }

    juce::Image decode (Embedded png) { return PngDecoder::decode (png.data, (size_t) png.size); }

    // Width and height from the PNG header, without decoding.
    juce::Point<int> pngDimensions (Embedded png)
    {
        constexpr int headerEnd = 24;
        if (png.data == nullptr || png.size < headerEnd)
            return {};

        const auto* bytes = reinterpret_cast<const juce::uint8*> (png.data);
        const auto bigEndian = [bytes] (int offset)
        { return (int) juce::ByteOrder::bigEndianInt (bytes + offset); };
        return { bigEndian (16), bigEndian (20) };
    }

    // A band of frames from one PNG, decoded a frame at a time; none if it fails.
    std::optional<Filmstrip::Band> bandOf (Embedded png)
    {
        Filmstrip::Band band;
        const auto decoded = PngDecoder::decodeFrames (png.data, (size_t) png.size, [&band] (const juce::Image& frame)
                                                       { band.add (frame); });
        return decoded ? std::optional (std::move (band)) : std::nullopt;
    }

    // The bands of the PNGs in order, each decoding on a thread of its own;
    // none if any fails.
    std::optional<std::vector<Filmstrip::Band>> bandsOf (const Pngs& pngs)
    {
        std::vector<std::future<std::optional<Filmstrip::Band>>> decoding;
        for (const auto& png : pngs)
            decoding.push_back (std::async (threadOrLater, bandOf, png));

        std::vector<Filmstrip::Band> bands;
        auto complete = true;
        for (auto& band : decoding)
        {
            auto decoded = band.get();
            complete = complete && decoded.has_value();
            if (decoded.has_value())
                bands.push_back (std::move (*decoded));
        }
        return complete ? std::optional (std::move (bands)) : std::nullopt;
    }

    std::pair<int, int> framesFileGeometry (Embedded strip)
    {
        return FilmstripFile::frameSizeAndCount (strip.data, (size_t) strip.size);
    }

    // A PNG strip decodes in the bands its restart points mark, or whole
    // where the marks are missing or their bands fail.
    Filmstrip decodeStrip (Embedded strip, int framesKept)
    {
        if (framesFileGeometry (strip).first > 0)
            return FilmstripFile::read (strip.data, (size_t) strip.size, framesKept);

        const auto cut = PngRestartPoints::cut (strip.data, (size_t) strip.size);
        Pngs pieces;
        for (const auto& piece : cut)
            pieces.push_back ({ static_cast<const char*> (piece.getData()), (int) piece.getSize() });

        auto bands = cut.empty() ? std::nullopt : bandsOf (pieces);
        if (! bands.has_value())
            bands = bandsOf ({ strip });
        return bands.has_value() ? Filmstrip (pngDimensions (strip).x, std::move (*bands), framesKept) : Filmstrip();
    }

    // Each image decodes on a thread of its own; where no thread can be had,
    // it decodes when first read instead of failing the editor.
    PendingImage decodeInBackground (Embedded png)
    {
        return PendingImage (std::async (threadOrLater, decode, png).share());
    }

    PendingFilmstrip decodeInBackground (Embedded strip, int framesKept)
    {
        return PendingFilmstrip (std::async (threadOrLater, decodeStrip, strip, framesKept).share());
    }

    FilmstripGeometry filmstripGeometry (Embedded strip)
    {
        if (const auto [frameSize, frameCount] = framesFileGeometry (strip); frameSize > 0)
            return { frameSize, frameCount };

        const auto [frameSize, height] = pngDimensions (strip);
        if (frameSize <= 0)
            return {};
        return { frameSize, juce::jmax (1, height / frameSize) };
    }

    std::shared_ptr<const ArtworkSet> startDecoding (Resolution resolution)
    {
        const auto& resources = resourcesFor (resolution);
        auto set = std::make_shared<ArtworkSet>();
        set->resolution = resolution;
        set->scale = resolution == Resolution::x2 ? 2 : 1;
        // The big strips first: they take longest. As many frames are kept
        // whole as an editor shows: two meters, thirteen knobs.
        set->vuStrip = decodeInBackground (resources.vuStrip, 2);
        set->knobStrip = decodeInBackground (resources.knobStrip, 16);
        set->panel = decodeInBackground (resources.panel);
        set->badgeLogo = decodeInBackground (resources.badgeLogo);
        set->makerLogo = decodeInBackground (resources.makerLogo);
        set->knobFrames = filmstripGeometry (resources.knobStrip);
        set->vuFrames = filmstripGeometry (resources.vuStrip);
        return set;
    }

    // The sets in use, and the one kept decoded while plug-in instances live:
    // the latest acquired, so that reopening at the same size decodes nothing
    // and a change of size lets the other set go once no editor uses it.
    struct SharedSets
    {
        std::mutex lock;
        int instances = 0;
        std::array<std::weak_ptr<const ArtworkSet>, 2> inUse;
        std::array<int, 2> decodes {};
        std::shared_ptr<const ArtworkSet> kept;
    };

    SharedSets& sharedSets()
    {
        static SharedSets sets;
        return sets;
    }
} // namespace

Resolution resolutionFor (float devicePixelsPerEditorPixel)
{
    return devicePixelsPerEditorPixel >= 1.5f ? Resolution::x2 : Resolution::x1;
}

std::shared_ptr<const ArtworkSet> acquire (Resolution resolution)
{
    auto& sets = sharedSets();
    std::shared_ptr<const ArtworkSet> set, released;
    {
        const std::scoped_lock guard (sets.lock);
        auto& inUse = sets.inUse[(size_t) resolution];
        set = inUse.lock();

        if (set == nullptr)
        {
            set = startDecoding (resolution);
            inUse = set;
            ++sets.decodes[(size_t) resolution];
        }

        if (sets.instances > 0)
            released = std::exchange (sets.kept, set);
    }
    // Freed outside the lock: a set still decoding waits for its threads here.
    return set;
}

int decodeCount (Resolution resolution)
{
    auto& sets = sharedSets();
    const std::scoped_lock guard (sets.lock);
    return sets.decodes[(size_t) resolution];
}

InstanceHold::InstanceHold()
{
    auto& sets = sharedSets();
    const std::scoped_lock guard (sets.lock);
    ++sets.instances;
}

InstanceHold::~InstanceHold()
{
    auto& sets = sharedSets();
    std::shared_ptr<const ArtworkSet> released;
    {
        const std::scoped_lock guard (sets.lock);
        if (--sets.instances == 0)
            released = std::move (sets.kept);
    }
}
} // namespace Artwork
