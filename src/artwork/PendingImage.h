#pragma once

#include <juce_graphics/juce_graphics.h>

#include <future>

// An image that may still be decoding on another thread. Reading it waits
// for the decode, so whoever draws first simply draws the finished picture.
// A plain image converts to one that is ready at once.
class PendingImage
{
public:
    PendingImage() = default;
    PendingImage (juce::Image readyImage);
    explicit PendingImage (std::shared_future<juce::Image> decoding);

    // Waits until decoded; a null image if there is none or it failed.
    const juce::Image& get() const;
    bool isReady() const;

private:
    std::shared_future<juce::Image> image;
};
