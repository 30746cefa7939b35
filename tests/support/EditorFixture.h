#pragma once

#include "EditorParts.h"
#include "RepaintCounter.h"
#include "ScopedConfigHome.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

// A processor with its editor open, as a host shows it, in a configuration
// folder of its own: no user presets, the zoom at 100 %.
class EditorFixture : public ::testing::Test
{
protected:
    // A knob's slider and its title, found by the knob's ID.
    struct KnobParts
    {
        juce::Slider& slider;
        juce::Label& label;
    };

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

    // Clicks, keys and the editor's own updates arrive as messages, as they do from a host.
    static void deliverMessages (int milliseconds = 20) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            editor.timerCallback();
    }

    template <typename ComponentType = juce::Component>
    ComponentType& part (const juce::String& id)
    {
        return EditorParts::find<ComponentType> (editor, id);
    }

    KnobParts knob (const juce::String& id)
    {
        return { part<juce::Slider> (id), part<juce::Label> (id + ".title") };
    }

    // Where a component lies in the editor's own coordinates.
    juce::Rectangle<int> boundsInEditor (juce::Component& component)
    {
        return editor.getLocalArea (&component, component.getLocalBounds());
    }

    juce::Rectangle<int> boundsInEditor (const juce::String& id) { return boundsInEditor (part (id)); }

    EditorContent& content() { return part<EditorContent> ("content"); }

    ScopedConfigHome configHome;
    SorvaneProcessor processor;
    SorvaneEditor editor { processor, processor.editorContext() };
};
