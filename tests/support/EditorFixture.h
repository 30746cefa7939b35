#pragma once

#include "EditorProbe.h"
#include "RepaintCounter.h"

#include <gtest/gtest.h>

// A processor with its editor open, as a host shows it.
class EditorFixture : public ::testing::Test
{
protected:
    void setParameter (const char* parameterID, float realValue)
    {
        auto* parameter = processor.parameters.getParameter (parameterID);
        ASSERT_NE (parameter, nullptr) << parameterID;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (realValue));
    }

    float parameterValue (const char* parameterID) const
    {
        return processor.parameters.getRawParameterValue (parameterID)->load();
    }

    // The text in the slider's value box, as the user reads it.
    static juce::String shownText (juce::Slider& slider)
    {
        for (auto* child : slider.getChildren())
            if (auto* box = dynamic_cast<juce::Label*> (child))
                return box->getText();
        return "<no text box>";
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            editor.timerCallback();
    }

    SorvaneProcessor processor;
    SorvaneEditor editor { processor };
    EditorProbe probe { editor };
};
