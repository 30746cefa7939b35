/*
 * Checks what the plugin's state blob holds and how a processor takes one back in. Blobs come
 * either from a processor's own getStateInformation or from XML text wrapped in the same envelope;
 * they go through setStateInformation, and the tests then compare parameter values, the preset
 * name or the text of a second save. Accepted text sets the parameters it names and puts the
 * others at their defaults, while a blob that fails on magic, length, encoding, root tag or XML
 * must leave the settings as they were. Some tests first move the settings off their defaults,
 * because a restore that did nothing could otherwise pass.
 */
#include "ChangedValues.h"
#include "SettingsProbe.h"
#include "StateBlobs.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock stateOf (SorvaneProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

void restore (SorvaneProcessor& processor, const juce::MemoryBlock& blob)
{
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
}

// Skips the 8 header bytes (magic and length) and drops the closing zero, so a blob of 109 bytes
// gives 100 bytes of text. The blob must hold at least 9 bytes, or the count goes negative.
juce::String textOf (const juce::MemoryBlock& blob)
{
    return juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 9);
}

// The values are in real units, not 0 to 1, so a test can compare them with rawValue directly.
void changeEverything (SorvaneProcessor& processor)
{
    for (const auto& changed : Changed::values)
        setRealValue (processor, changed.id, changed.real);
}
} // namespace

TEST (StateBlob, EnvelopeHoldsMagicLengthSingleLineXmlAndZero)
{
    SorvaneProcessor processor;
    const auto blob = stateOf (processor);
    ASSERT_GT (blob.getSize(), 9u);
    const auto* bytes = static_cast<const juce::uint8*> (blob.getData());

    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    // The stored length counts the text alone: neither the 8 bytes before it nor the zero after
    // it.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const auto text = textOf (blob);
    // A juce::String ends at its first zero byte, so a stray one inside the text would make this
    // count come out short.
    EXPECT_EQ ((size_t) text.getNumBytesAsUTF8(), blob.getSize() - 9) << "no zero byte inside the text";
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMS ")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n")) << text;
    EXPECT_TRUE (text.contains ("presetName=\"Init (Dotted 1/8)\""));
    EXPECT_TRUE (text.endsWith ("</PARAMS>"));
}

TEST (StateBlob, RoundTripRestoresEveryValueAndThePreset)
{
    SorvaneProcessor source;
    changeEverything (source);
    source.presetManager.setCurrentName ("My Tape Echo", true);
    const auto saved = settingsOf (source);
    // Makes sure the source really holds the changed values; two processors left at their defaults
    // would also compare equal.
    for (const auto& changed : Changed::values)
        ASSERT_FLOAT_EQ (rawValue (source, changed.id), changed.real) << changed.id;

    SorvaneProcessor restored;
    // Puts the receiving processor on another program first, so the restore has settings to
    // overwrite and a program number to leave alone.
    restored.setCurrentProgram (4);
    restore (restored, stateOf (source));

    EXPECT_TRUE (settingsOf (restored) == saved);
    EXPECT_EQ (restored.presetManager.getCurrentName(), "My Tape Echo");
    EXPECT_TRUE (restored.presetManager.isCurrentUserPreset());
    EXPECT_EQ (restored.getCurrentProgram(), 4) << "a restore leaves the program alone";
}

TEST (StateBlob, MissingParametersFallBackToDefaults)
{
    SorvaneProcessor processor;
    changeEverything (processor);

    // Only two parameters are stored. All the others were just moved away, so finding them at
    // their defaults shows that the restore reset them.
    restore (processor, envelope (stateXml ("PARAMS", { { "timeMs", "800" }, { "mode", "2" } })));

    for (const auto* id : Param::ids)
    {
        const auto* parameter = processor.parameters.getParameter (id);
        // getDefaultValue is normalised to 0 to 1, so it has to be converted before it can be
        // compared with a raw value.
        const auto expected = juce::String (id) == "timeMs" ? 800.0f
                              : juce::String (id) == "mode" ? 2.0f
                                                            : parameter->convertFrom0to1 (parameter->getDefaultValue());
        EXPECT_FLOAT_EQ (rawValue (processor, id), expected) << id;
    }
    EXPECT_EQ (processor.presetManager.getCurrentName(), "Init") << "no stored name reads as Init";
    EXPECT_FALSE (processor.presetManager.isCurrentUserPreset());
}

TEST (StateBlob, UnknownChildrenAreIgnored)
{
    SorvaneProcessor processor;
    // "FEEDBACK" comes after "feedback" and holds 2; the result stays 61.5 because ids are matched
    // with their case.
    const auto text = stateXml ("PARAMS", { { "wobble", "3" }, { "feedback", "61.5" }, { "FEEDBACK", "2" }, { "", "9" } }, "presetName=\"Dub Wide\" isUserPreset=\"0\"");

    restore (processor, envelope (text));

    EXPECT_FLOAT_EQ (rawValue (processor, "feedback"), 61.5f);
    EXPECT_EQ (processor.presetManager.getCurrentName(), "Dub Wide");
    EXPECT_TRUE (processor.parameters.state.getChildWithProperty ("id", "wobble").isValid()) << "unknown children stay in the tree";
}

// Not XML, but JUCE's parser takes it: every reader of an element sees the
// first copy, and a save must write one value that a restore gives back.
TEST (StateBlob, AnAttributeGivenTwiceCountsByItsFirstValueAndIsSavedOnce)
{
    SorvaneProcessor processor;
    const juce::String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMS presetName=\"Dub Wide\" presetName=\"Slapback\">"
                              "<PARAM id=\"feedback\" value=\"61.5\" value=\"20\"/><PARAM id=\"sync\" value=\"0\" value=\"1\"/></PARAMS>";

    restore (processor, envelope (text));

    EXPECT_FLOAT_EQ (rawValue (processor, "feedback"), 61.5f);
    EXPECT_FLOAT_EQ (rawValue (processor, "sync"), 0.0f);
    EXPECT_EQ (processor.presetManager.getCurrentName(), "Dub Wide");
    const auto saved = stateOf (processor);
    EXPECT_FALSE (textOf (saved).contains ("value=\"20\"")) << textOf (saved);
    EXPECT_FALSE (textOf (saved).contains ("Slapback")) << textOf (saved);

    SorvaneProcessor again;
    restore (again, saved);
    // Saving what was restored must give the same text again, so repeated saves and loads do not
    // drift.
    EXPECT_EQ (textOf (stateOf (again)), textOf (saved));
}

TEST (StateBlob, RootTagIsMatchedWithoutCaseAndTheTreeKeepsItsType)
{
    for (const auto* tag : { "params", "Params", "pArAmS" })
    {
        SorvaneProcessor processor;
        restore (processor, envelope (stateXml (tag, { { "feedback", "75" } }, "presetName=\"Dub Wide\"")));

        EXPECT_FLOAT_EQ (rawValue (processor, "feedback"), 75.0f) << tag;
        EXPECT_EQ (processor.presetManager.getCurrentName(), "Dub Wide") << tag;
        // The tag in the blob only has to match without case. It must not rename the live tree, or
        // the next save would write the foreign spelling.
        EXPECT_EQ (processor.parameters.state.getType().toString(), "PARAMS") << tag;
        EXPECT_TRUE (textOf (stateOf (processor)).contains ("?> <PARAMS ")) << tag;
    }
}

TEST (StateBlob, ForeignOrBrokenBlobsChangeNothing)
{
    const auto goodText = stateXml ("PARAMS", { { "feedback", "80" } });
    auto wrongMagic = envelope (goodText);
    // Index 3 is the last byte of "VC2!", so three of the four magic bytes still match and the
    // check has to cover them all.
    static_cast<char*> (wrongMagic.getData())[3] = '?';

    struct Case
    {
        const char* what;
        juce::MemoryBlock blob;
    };
    // Each row breaks one thing in an envelope that would otherwise set feedback to 80. The length
    // 0x80000000 has only its top bit set, which a signed 32-bit read turns into a negative
    // number.
    const Case cases[] = {
        { "empty", {} },
        { "header only", juce::MemoryBlock (envelope (goodText).getData(), 8) },
        { "wrong magic", wrongMagic },
        { "zero length", envelope (goodText, 0) },
        { "negative length", envelope (goodText, 0x80000000u) },
        { "foreign root", envelope (stateXml ("VST3PluginState", { { "feedback", "80" } })) },
        { "root with a longer name", envelope (stateXml ("PARAMSX", { { "feedback", "80" } })) },
        { "not XML", envelope ("feedback = 80") },
        { "unclosed XML", envelope (goodText.dropLastCharacters (10)) },
        // JUCE's XML parser loops for ever on this one.
        { "a processing instruction inside", envelope (goodText.replace ("<PARAM ", "<?pi?>x<PARAM ")) },
    };

    SorvaneProcessor processor;
    changeEverything (processor);
    processor.presetManager.setCurrentName ("Keep Me", true);
    const auto before = settingsOf (processor);

    // One processor goes through all the rows without a reset, since each blob must leave it
    // exactly as it was.
    for (const auto& c : cases)
    {
        restore (processor, c.blob);
        EXPECT_TRUE (settingsOf (processor) == before) << c.what;
    }
    processor.setStateInformation (nullptr, 0);
    EXPECT_TRUE (settingsOf (processor) == before) << "null data";
}

TEST (StateBlob, TextThatIsNotUtf8IsIgnored)
{
    struct Case
    {
        const char* what;
        const char* text;
    };
    // 0x80 has no lead byte before it, 0xE9 announces two continuation bytes but meets a quote,
    // and 0xF1 announces three with only ">" left.
    const Case cases[] = {
        { "a stray continuation byte", "<PARAMS presetName=\"A\x80\"><PARAM id=\"feedback\" value=\"80\"/></PARAMS>" },
        { "a Latin-1 letter", "<PARAMS presetName=\"Caf\xE9\"><PARAM id=\"feedback\" value=\"80\"/></PARAMS>" },
        { "a sequence cut short at the end", "<PARAMS><PARAM id=\"feedback\" value=\"80\"/></PARAMS\xF1>" },
    };

    for (const auto& c : cases)
    {
        SorvaneProcessor processor;
        const auto before = settingsOf (processor);

        // The envelope is written byte by byte here, so the invalid bytes reach the processor
        // without passing through a juce::String.
        juce::MemoryOutputStream blob;
        blob.write ("VC2!", 4);
        blob.writeInt ((int) std::strlen (c.text));
        blob.write (c.text, std::strlen (c.text));
        blob.writeByte (0);
        processor.setStateInformation (blob.getData(), (int) blob.getDataSize());

        EXPECT_TRUE (settingsOf (processor) == before) << c.what;
    }
}

TEST (StateBlob, OutOfRangeValuesAreClampedAndSnapped)
{
    struct Case
    {
        const char* id;
        const char* stored;
        float expected;
    };
    // Values past an end go to that end (feedback 500 becomes 95), and others go to the nearest
    // step (mode 2.6 becomes 3). "1e400" is too large for a double and ends at the top like "inf".
    // Text without a number reads as 0.
    const Case cases[] = {
        { "feedback", "500", 95.0f },
        { "timeMs", "-3", 1.0f },
        { "hpf", "120.4", 120.0f },
        { "division", "12", 7.0f },
        { "mode", "-1", 0.0f },
        { "mode", "2.6", 3.0f },
        { "tone", "1e400", 18000.0f },
        { "tone", "inf", 18000.0f },
        { "tone", "-inf", 200.0f },
        { "outputDb", "-1e30", -24.0f },
        { "mix", "not a number", 0.0f },
        { "sync", "7", 1.0f },
    };

    for (const auto& c : cases)
    {
        // A fresh processor for each row keeps one clamped value from hiding the next, as mode and
        // tone appear more than once.
        SorvaneProcessor processor;
        restore (processor, envelope (stateXml ("PARAMS", { { c.id, c.stored } })));
        EXPECT_FLOAT_EQ (rawValue (processor, c.id), c.expected) << c.id << " stored as " << c.stored;
    }
}

TEST (StateBlob, NotANumberFallsBackToTheDefault)
{
    for (const auto* stored : { "nan", "NaN", "-nan" })
    {
        SorvaneProcessor processor;
        // With feedback at 80 beforehand, ending at 35 means the default was written and the old
        // value was not simply kept.
        setRealValue (processor, "feedback", 80.0f);
        restore (processor, envelope (stateXml ("PARAMS", { { "feedback", stored }, { "mix", "40" } })));
        // The search text has no closing quote, so the number may be saved as 35 or 35.0.
        EXPECT_TRUE (textOf (stateOf (processor)).contains ("id=\"feedback\" value=\"35")) << "saved again as a number";

        EXPECT_EQ (rawValue (processor, "feedback"), 35.0f) << stored;
        EXPECT_EQ (rawValue (processor, "mix"), 40.0f) << stored;
        EXPECT_TRUE (std::isfinite (processor.parameters.getParameter ("feedback")->getValue())) << stored;
    }
}

TEST (StateBlob, NotANumberInAChildOfAnotherTypeIsCaughtToo)
{
    // The tree binds a parameter to any child carrying its id.
    SorvaneProcessor processor;
    // Adds a child that is not a PARAM but carries a parameter's id, so a check for nan that looks
    // only at PARAM elements would miss it.
    const auto text = stateXml ("PARAMS", {}).replace ("</PARAMS>", "<OTHER id=\"tone\" value=\"nan\"/></PARAMS>");
    restore (processor, envelope (text));
    EXPECT_EQ (rawValue (processor, "tone"), 6000.0f);
}
