/*
 * Keeps a single number, the zoom attribute of a small XML document, and passes it through
 * Zoom::limited both when reading and when writing, so neither an edited file nor a caller can
 * bring in a zoom outside the limits.
 */
#include "gui/ZoomSettings.h"

#include "gui/Zoom.h"
#include "state/ConfigFolder.h"
#include "state/SafeFileWriter.h"
#include "state/Utf8Xml.h"

namespace
{
const juce::Identifier rootTag { "SORVANE_SETTINGS" };
const juce::Identifier zoomAttribute { "zoom" };
} // namespace

namespace ZoomSettings
{
juce::File defaultFile()
{
    return ConfigFolder::location().getChildFile ("settings.xml");
}

float load (const juce::File& file)
{
    if (! file.existsAsFile())
        return 1.0f;

    const auto document = parseUtf8XmlFile (file);
    if (document == nullptr || ! document->hasTagName (rootTag.toString()))
        return 1.0f;

    // Anything but a positive number is no zoom at all.
    const auto stored = document->getDoubleAttribute (zoomAttribute, 0.0);
    // The 0.0 fallback makes a missing attribute fail the same test as a stored 0 or -2.
    return stored > 0.0 ? Zoom::limited ((float) stored) : 1.0f;
}

bool save (const juce::File& file, float zoom)
{
    // An existing folder counts as success here.
    if (! file.getParentDirectory().createDirectory())
        return false;

    juce::XmlElement document (rootTag);
    document.setAttribute (zoomAttribute, (double) Zoom::limited (zoom));
    return writeXmlSafely (document, file);
}
} // namespace ZoomSettings
