/*
 * Feeds 4200 damaged or odd state blobs to one processor and checks after each that its settings
 * are still valid. makeBlob damages a real saved blob or builds a document by hand, taking the
 * kinds in turn. Kinds that mustBeIgnored names must also leave the settings equal bit for bit.
 * One generator with a fixed seed drives it all, so an added or removed draw changes the blobs
 * that follow it.
 */
#include "SettingsProbe.h"
#include "StateBlobs.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The order matters: nameOf uses the value as an index, and count has to stay last because the
// test takes the remainder by it.
enum class BlobKind
{
    randomBytes,
    wrongMagic,
    foreignRoot,
    truncated,
    hugeLength,
    flippedBytes,
    wildValues,
    count
};

// Kinds that are not the plug-in's state at all and must change nothing.
bool mustBeIgnored (BlobKind kind)
{
    // Truncated, overlong and flipped blobs may still hold a readable document, and wild values
    // sit in a proper one, so those kinds may change settings as long as the result is valid.
    return kind == BlobKind::randomBytes || kind == BlobKind::wrongMagic || kind == BlobKind::foreignRoot;
}

const char* nameOf (BlobKind kind)
{
    // One name for each kind in enum order; count has none and must not be passed.
    const char* names[] = { "random bytes", "wrong magic", "foreign root", "truncated", "huge length", "flipped bytes", "wild values" };
    return names[(int) kind];
}

juce::MemoryBlock randomBytes (juce::Random& random)
{
    // The size is 0 to 299, so empty blobs occur too.
    juce::MemoryBlock blob ((size_t) random.nextInt (300));
    random.fillBitsRandomly (blob.getData(), blob.getSize());
    // Random bytes could happen to begin with the real magic; changing the first byte keeps this
    // kind one that must be ignored. The size test guards the comparison against shorter blobs.
    if (blob.getSize() >= 4 && std::memcmp (blob.getData(), "VC2!", 4) == 0)
        static_cast<char*> (blob.getData())[0] = 'X';
    return blob;
}

juce::String wildValue (juce::Random& random)
{
    const char* fixed[] = { "nan", "-nan", "inf", "-inf", "1e400", "-1e400", "1e30", "-1e30", "", "abc", "0x7f", " 12 ", "1,5", "--3", "3e", "NaN", "Infinity", "0.0000001", "-0" };
    switch (random.nextInt (3))
    {
        case 0:
            return fixed[random.nextInt ((int) std::size (fixed))];
        case 1:
            // The power runs from 0 to 11, so values reach about 5e10 on either side of zero.
            return juce::String ((random.nextDouble() - 0.5) * std::pow (10.0, random.nextInt (12)));
        default:
            return juce::String (random.nextInt ({ -100, 20000 }));
    }
}

// A PARAMS document with unreadable, out-of-range or odd values, duplicate,
// missing and unknown children, and odd preset properties.
juce::MemoryBlock wildValues (juce::Random& random)
{
    std::vector<ParamEntry> entries;
    // Zero, one or two copies make a parameter missing, normal or duplicated.
    for (const auto* id : Param::ids)
        for (int copies = random.nextInt (3); --copies >= 0;)
            entries.push_back ({ id, wildValue (random) });
    entries.push_back ({ "unknown" + juce::String (random.nextInt (9)), wildValue (random) });

    // The values go into the XML unescaped, so the strings in wildValue must not contain quotes,
    // ampersands or angle brackets.
    const auto attributes = "presetName=\"" + wildValue (random) + "\" isUserPreset=\"" + wildValue (random) + "\"";
    return envelope (stateXml (random.nextBool() ? "PARAMS" : "params", entries, attributes));
}

juce::MemoryBlock foreignRoot (juce::Random& random)
{
    // Some names are one letter away from PARAMS, which catches a comparison that accepts a prefix
    // or a part of the tag.
    const char* roots[] = { "PARAMSX", "PARAM", "VST3PluginState", "PRESET", "ARAMS", "Sorvane" };
    return envelope (stateXml (roots[random.nextInt ((int) std::size (roots))], { { "feedback", "90" }, { "mix", "90" } }));
}

juce::MemoryBlock makeBlob (BlobKind kind, juce::Random& random, const juce::MemoryBlock& realBlob)
{
    auto blob = realBlob;
    auto* bytes = static_cast<juce::uint8*> (blob.getData());
    // The envelope takes 9 bytes: 4 of magic, 4 of length and the closing zero. The text starts at
    // offset 8.
    const auto textLength = (int) realBlob.getSize() - 9;

    switch (kind)
    {
        case BlobKind::randomBytes:
            return randomBytes (random);
        case BlobKind::wrongMagic:
            // The mask is 1 to 255 and never 0, so the chosen magic byte is certain to change.
            bytes[random.nextInt (4)] ^= (juce::uint8) (1 + random.nextInt (255));
            return blob;
        case BlobKind::foreignRoot:
            return foreignRoot (random);
        case BlobKind::truncated:
            // At least one byte is lost. If it is only the closing zero, the text is still whole.
            blob.setSize ((size_t) random.nextInt ((int) realBlob.getSize()));
            return blob;
        case BlobKind::hugeLength:
        {
            // Either 1 to 2147483647 more than the real text length, or one of the 16 largest
            // unsigned values, which read as -1 to -16 when taken as signed.
            const auto length = (juce::uint32) textLength + 1 + (juce::uint32) random.nextInt (std::numeric_limits<int>::max());
            const auto littleEndian = juce::ByteOrder::swapIfBigEndian (random.nextBool() ? length : 0xffffffffu - (juce::uint32) random.nextInt (16));
            std::memcpy (bytes + 4, &littleEndian, 4);
        }
            return blob;
        case BlobKind::flippedBytes:
            // Overwrites 1 to 8 bytes inside the text only, leaving magic, length and closing zero
            // intact so that the damage reaches the XML reader. A new byte may equal the old one.
            for (int flips = 1 + random.nextInt (8); --flips >= 0;)
                bytes[8 + random.nextInt (textLength)] = (juce::uint8) random.nextInt (256);
            return blob;
        case BlobKind::wildValues:
        case BlobKind::count:
            break;
    }
    return wildValues (random);
}

// Empty when every parameter holds a value it can hold, in the engine's raw
// values and in the tree that the next save writes.
juce::String invalidSettingsIn (SorvaneProcessor& processor)
{
    for (const auto* id : Param::ids)
    {
        const auto& parameter = *processor.parameters.getParameter (id);
        const auto raw = rawValue (processor, id);
        if (const auto problem = problemWith (parameter, raw); problem.isNotEmpty())
            return juce::String (id) + " = " + juce::String (raw) + ": " + problem;
        // Written as a negated range test because each comparison with NaN is false, so a NaN is
        // reported too.
        if (! (parameter.getValue() >= 0.0f && parameter.getValue() <= 1.0f))
            return juce::String (id) + " normalised to " + juce::String (parameter.getValue());
    }

    if (! processor.parameters.state.hasType ("PARAMS"))
        return "state type became " + processor.parameters.state.getType().toString();

    // Only too few children is an error, since that means a parameter is missing from the save;
    // extra ones are accepted.
    if (const auto saved = processor.parameters.copyState(); saved.getNumChildren() < (int) Param::count)
        return "saved state lost children";
    return {};
}
} // namespace

TEST (StateFuzz, ThousandsOfBadBlobsLeaveEverySettingValid)
{
    constexpr int seed = 20240611;
    constexpr int blobCount = 4200;
    juce::Random random (seed);

    SorvaneProcessor source;
    // A different program from the one the target starts with, so that a blob taken in by mistake
    // can show as a change.
    source.setCurrentProgram (21);
    juce::MemoryBlock realBlob;
    source.getStateInformation (realBlob);

    SorvaneProcessor processor;
    processor.setCurrentProgram (14);
    for (int i = 0; i < blobCount; ++i)
    {
        // Seven kinds in turn give 600 blobs of each.
        const auto kind = (BlobKind) (i % (int) BlobKind::count);
        const auto blob = makeBlob (kind, random, realBlob);
        // Taken anew for each blob, because the processor is never reset and earlier blobs may
        // have changed its settings.
        const auto before = settingsOf (processor);

        processor.setStateInformation (blob.getData(), (int) blob.getSize());

        const auto where = "blob " + juce::String (i) + " (" + nameOf (kind) + ", seed " + juce::String (seed) + ")";
        if (mustBeIgnored (kind))
        {
            ASSERT_TRUE (settingsOf (processor) == before) << where << " changed the settings";
        }
        const auto problem = invalidSettingsIn (processor);
        ASSERT_TRUE (problem.isEmpty()) << where << ": " << problem;
    }
}
