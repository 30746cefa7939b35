/*
 * Paints the button's glow outside its bounds through the button's own paintGlow, moving when the
 * button moves and repainting when its state changes.
 */
#include "gui/LogoGlowSpill.h"

// No bounds are set here: the button's next move or resize gives them.
LogoGlowSpill::LogoGlowSpill (LogoBypassButton& logoButton)
    : button (logoButton)
{
    setInterceptsMouseClicks (false, false);
    button.addListener (this);
    button.addComponentListener (this);
}

LogoGlowSpill::~LogoGlowSpill()
{
    button.removeComponentListener (this);
    button.removeListener (this);
}

// Around the button, and only there: the button paints the glow within itself.
void LogoGlowSpill::paint (juce::Graphics& g)
{
    const auto buttonArea = button.getBounds() - getPosition();
    // Cut out before the origin moves, while buttonArea is still in current coordinates.
    g.excludeClipRegion (buttonArea);
    g.setOrigin (buttonArea.getPosition());
    button.paintGlow (g, button.isOver(), button.isDown());
}

void LogoGlowSpill::buttonStateChanged (juce::Button*)
{
    repaint();
}

void LogoGlowSpill::componentMovedOrResized (juce::Component&, bool, bool)
{
    setBounds (button.glowBounds() + button.getPosition());
}
