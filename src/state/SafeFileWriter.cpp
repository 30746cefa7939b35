#include "state/SafeFileWriter.h"

#include <cstdio>

namespace
{
// Hidden and ending in ".part", so a listing by the target's extension never
// picks up a half-written file; the random part keeps two writers apart.
juce::File temporarySiblingOf (const juce::File& target)
{
    const auto prefix = "." + target.getFileName() + "." + juce::String::toHexString (juce::Random::getSystemRandom().nextInt());
    return target.getParentDirectory().getNonexistentChildFile (prefix, ".part", false);
}

bool writeCompletely (const juce::File& file, const std::function<bool (juce::OutputStream&)>& writeContent)
{
    juce::FileOutputStream out (file);
    if (! out.openedOk())
        return false;

    const auto contentComplete = writeContent (out);
    out.flush();

    // The stream does not report a short write (a full disk), so the size on
    // disk is the proof that everything arrived.
    return contentComplete && out.getStatus().wasOk() && file.getSize() == out.getPosition();
}

// rename() replaces the target in one step. File::moveFileTo deletes the
// target first and falls back to delete-then-copy, either of which can leave
// no file at all.
bool replaceWith (const juce::File& source, const juce::File& target)
{
    return std::rename (source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}
} // namespace

bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writeContent)
{
    const auto temporary = temporarySiblingOf (target);

    if (writeCompletely (temporary, writeContent) && replaceWith (temporary, target))
        return true;

    temporary.deleteFile();
    return false;
}

bool writeXmlSafely (const juce::XmlElement& document, const juce::File& target)
{
    return writeFileSafely (target, [&document] (juce::OutputStream& out)
                            {
                                document.writeTo (out);
                                return true; });
}
