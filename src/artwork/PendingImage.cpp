/*
 * Both constructors end in a shared future, so reading and polling treat a ready image and a
 * decoding one alike.
 */
#include "artwork/PendingImage.h"

namespace
{
std::shared_future<juce::Image> readyFuture (juce::Image image)
{
    std::promise<juce::Image> promise;
    promise.set_value (std::move (image));
    return promise.get_future().share();
}
} // namespace

PendingImage::PendingImage (juce::Image readyImage)
    : image (readyFuture (std::move (readyImage)))
{
}

PendingImage::PendingImage (std::shared_future<juce::Image> decoding)
    : image (std::move (decoding))
{
}

const juce::Image& PendingImage::get() const
{
    static const juce::Image none;
    return image.valid() ? image.get() : none;
}

bool PendingImage::isReady() const
{
    // Polls without waiting; with no future there is nothing to wait for, which counts as ready.
    return ! image.valid() || image.wait_for (std::chrono::seconds (0)) == std::future_status::ready;
}
