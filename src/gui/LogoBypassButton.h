#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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
