#include "gui/Artwork.h"

#include "BinaryData.h"
#include "gui/PngDecoder.h"

#include <array>
#include <mutex>

juce::Image ArtworkSet::sharedPicture (const juce::String& key, const std::function<juce::Image()>& draw) const
{
    // Enough for the sizes of a window being resized, without keeping every one.
    constexpr size_t keptPictures = 3;

    const auto found = std::find_if (pictures.begin(), pictures.end(), [&key] (const auto& picture)
                                     { return picture.first == key; });
    if (found != pictures.end())
    {
        std::rotate (pictures.begin(), found, found + 1);
        return pictures.front().second;
    }

    pictures.insert (pictures.begin(), { key, draw() });
    if (pictures.size() > keptPictures)
        pictures.pop_back();
    return pictures.front().second;
}

namespace Artwork
{
namespace
{
    struct EmbeddedPng
    {
        const char* data;
        int size;
    };

    struct Resources
    {
        EmbeddedPng makerLogo, badgeLogo, panel, knobStrip, vuStrip;
    };

    const Resources x1Resources {
        { BinaryData::logo_kestrune_png, BinaryData::logo_kestrune_pngSize },
        { BinaryData::logo_kst_png, BinaryData::logo_kst_pngSize },
        { BinaryData::panel_metal_png, BinaryData::panel_metal_pngSize },
        { BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize },
        { BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize },
    };

    juce::Image decode (EmbeddedPng png)
    {
        return PngDecoder::decode (png.data, (size_t) png.size);
    }

    // Each image decodes on a thread of its own; where no thread can be had,
    // it decodes when first read instead of failing the editor.
    PendingImage decodeInBackground (EmbeddedPng png)
    {
        return PendingImage (std::async (std::launch::async | std::launch::deferred, decode, png).share());
    }

    // Width and height from the PNG header, without decoding.
    juce::Point<int> pngDimensions (EmbeddedPng png)
    {
        constexpr int headerEnd = 24;
        if (png.data == nullptr || png.size < headerEnd)
            return {};

        const auto* bytes = reinterpret_cast<const juce::uint8*> (png.data);
        const auto bigEndian = [bytes] (int offset)
        { return (int) juce::ByteOrder::bigEndianInt (bytes + offset); };
        return { bigEndian (16), bigEndian (20) };
    }

    FilmstripGeometry filmstripGeometry (EmbeddedPng png)
    {
        const auto size = pngDimensions (png);
        if (size.x <= 0)
            return {};

        return { size.x, juce::jmax (1, size.y / size.x) };
    }

    std::shared_ptr<const ArtworkSet> startDecoding (Resolution resolution, const Resources& resources, int scale)
    {
        auto set = std::make_shared<ArtworkSet>();
        set->resolution = resolution;
        set->scale = scale;
        // The big strips first: they take longest.
        set->vuStrip = decodeInBackground (resources.vuStrip);
        set->knobStrip = decodeInBackground (resources.knobStrip);
        set->panel = decodeInBackground (resources.panel);
        set->badgeLogo = decodeInBackground (resources.badgeLogo);
        set->makerLogo = decodeInBackground (resources.makerLogo);
        set->knobFrames = filmstripGeometry (resources.knobStrip);
        set->vuFrames = filmstripGeometry (resources.vuStrip);
        return set;
    }

    // The sets in use, and the ones kept decoded while plug-in instances live.
    struct SharedSets
    {
        std::mutex lock;
        int instances = 0;
        std::array<std::weak_ptr<const ArtworkSet>, 2> inUse;
        std::array<std::shared_ptr<const ArtworkSet>, 2> kept;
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
    // Until the artwork is painted at twice the size, both resolutions share it.
    resolution = Resolution::x1;
    const auto slot = (size_t) resolution;

    auto& sets = sharedSets();
    const std::scoped_lock guard (sets.lock);
    auto set = sets.inUse[slot].lock();

    if (set == nullptr)
    {
        set = startDecoding (resolution, x1Resources, 1);
        sets.inUse[slot] = set;
    }

    if (sets.instances > 0)
        sets.kept[slot] = set;

    return set;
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
    std::array<std::shared_ptr<const ArtworkSet>, 2> released;
    {
        const std::scoped_lock guard (sets.lock);
        if (--sets.instances == 0)
            released.swap (sets.kept);
    }
    // Freed outside the lock: a set still decoding waits for its threads here.
}
} // namespace Artwork
