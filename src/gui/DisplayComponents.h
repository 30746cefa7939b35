#pragma once

#include "artwork/Pending.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Analogue level meter drawn from the VU filmstrip, captioned underneath.
// The editor's refresh writes level and frameIndex and repaints on change.
class VUMeter : public juce::Component
{
public:
    VUMeter();
    ~VUMeter() override;

    // The strip may still be decoding: the first paint waits for it.
    void setFilmstrip (const PendingFilmstrip& newFilmstrip);
    void setCaption (const juce::String& newCaption);
    const Filmstrip& getFilmstrip() const { return filmstrip.get(); }

    void paint (juce::Graphics& g) override;

private:
    // The frame at this many device pixels a side, shrunk from the strip's.
    const juce::Image& shrunkFrame (const Filmstrip& strip, int index, int side);

    PendingFilmstrip filmstrip;
    juce::String caption;

    // The last frame shrunk, kept while the meter rests on it.
    juce::Image shrunk;
    int shrunkFrom = -1;

public:
    float level = 0.0f;
    int frameIndex = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUMeter)
};

// A row of segments showing how deeply the repeats are being ducked.
class DuckMeter : public juce::Component
{
public:
    static constexpr int segmentCount = 14;

    DuckMeter();
    ~DuckMeter() override;

    void paint (juce::Graphics& g) override;

    float heldDepth = 0.0f;
    int litSegments = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuckMeter)
};

// The maker's emblem in the footer; its toggle state is the bypass switch.
class LogoBypassButton : public juce::Button
{
public:
    LogoBypassButton();
    ~LogoBypassButton() override;

    void setLogoImage (const juce::Image& newLogoImage);
    const juce::Image& getLogoImage() const { return logoImage; }

    // The width that shows the whole emblem at this height; 46 without one.
    int widthForHeight (int height) const;

    // Where the glow around the emblem reaches, in the button's coordinates:
    // past its bounds, where a LogoGlowSpill shows it.
    juce::Rectangle<int> glowBounds() const;
    // The glow as it is for these states, in the button's coordinates.
    void paintGlow (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const;

protected:
    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Rectangle<float> logoBox (bool shouldDrawButtonAsDown) const;
    juce::Rectangle<float> glowCircle (bool shouldDrawButtonAsDown) const;

    juce::Image logoImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoBypassButton)
};

// The part of the logo button's glow that spreads past the button, which
// cannot paint beyond its own bounds: a component around the button, behind
// it in the same parent, that follows its place and state and lets every
// click through.
class LogoGlowSpill : public juce::Component,
                      private juce::Button::Listener,
                      private juce::ComponentListener
{
public:
    explicit LogoGlowSpill (LogoBypassButton& button);
    ~LogoGlowSpill() override;

    void paint (juce::Graphics& g) override;

private:
    void buttonClicked (juce::Button*) override {}
    void buttonStateChanged (juce::Button*) override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    LogoBypassButton& button;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoGlowSpill)
};
