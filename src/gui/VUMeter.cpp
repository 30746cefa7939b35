#include "gui/VUMeter.h"

#include "gui/MeterCaption.h"
#include "gui/ShrunkImage.h"

namespace
{
// The square moved by less than a device pixel so that it starts on a whole
// one and spans `deviceSide` of them: a frame shrunk to that many pixels then
// lands pixel on pixel instead of being blurred across two. The top-level
// component starts on a whole device pixel, in a window or a snapshot.
juce::Rectangle<float> onWholeDevicePixels (const juce::Component& component, juce::Rectangle<int> square, float deviceScale, int deviceSide)
{
    const auto inTopLevel = component.getTopLevelComponent()->getLocalArea (&component, square.toFloat());
    const auto topLevelToDevice = deviceScale * (float) square.getWidth() / inTopLevel.getWidth();
    const auto deviceOrigin = inTopLevel.getPosition() * topLevelToDevice;
    const auto shift = (deviceOrigin.roundToInt().toFloat() - deviceOrigin) / deviceScale;
    return { (float) square.getX() + shift.x, (float) square.getY() + shift.y, (float) deviceSide / deviceScale, (float) deviceSide / deviceScale };
}
} // namespace

VUMeter::VUMeter()
{
    setInterceptsMouseClicks (false, false);
}

VUMeter::~VUMeter() = default;

void VUMeter::setFilmstrip (const PendingFilmstrip& newFilmstrip)
{
    filmstrip = newFilmstrip;
    shrunk = {};
    shrunkFrom = -1;
    repaint();
}

void VUMeter::setCaption (const juce::String& newCaption)
{
    caption = newCaption;
    repaint();
}

void VUMeter::paint (juce::Graphics& g)
{
    const auto& strip = filmstrip.get();
    if (! strip.isValid())
        return;

    const auto w = getWidth(), h = getHeight();
    const auto ch = juce::jmin (h, MeterCaption::height);
    const auto meterHeight = h - ch;
    const auto side = juce::jmin (w, meterHeight);
    const auto frameSize = strip.frameSize();
    const juce::Rectangle<int> square (w / 2 - side / 2, meterHeight / 2 - side / 2, side, side);

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // A frame drawn smaller than the strip's is shrunk first, so the scale's
    // fine figures stay even; drawn as large or larger, it is drawn as it is.
    const auto deviceScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto deviceSide = juce::roundToInt ((float) side * deviceScale);
    if (deviceSide > 0 && deviceSide < frameSize)
        g.drawImage (shrunkFrame (strip, frameIndex, deviceSide), onWholeDevicePixels (*this, square, deviceScale, deviceSide));
    else
        g.drawImage (strip.frame (frameIndex), square.getX(), square.getY(), side, side, 0, 0, frameSize, frameSize);

    if (caption.isNotEmpty())
        MeterCaption::draw (g, caption, juce::Rectangle<int> (0, meterHeight, w, ch).toFloat());
}

const juce::Image& VUMeter::shrunkFrame (const Filmstrip& strip, int index, int side)
{
    index = strip.heldIndex (index);
    if (! shrunk.isValid() || shrunkFrom != index || shrunk.getWidth() != side)
    {
        shrunk = shrunkByArea (strip.frame (index), { strip.frameSize(), strip.frameSize() }, side, side);
        shrunkFrom = index;
    }
    return shrunk;
}
