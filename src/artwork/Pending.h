#pragma once

#include "artwork/Filmstrip.h"

#include <juce_graphics/juce_graphics.h>

#include <future>

// A picture that may still be decoding on another thread. Reading it waits
// for the decode, so whoever draws first simply draws the finished picture.
// A ready picture converts to one that is pending no longer.
template <typename Picture>
class Pending
{
public:
    Pending() = default;

    Pending (Picture ready)
    {
        std::promise<Picture> promise;
        promise.set_value (std::move (ready));
        picture = promise.get_future().share();
    }

    explicit Pending (std::shared_future<Picture> decoding)
        : picture (std::move (decoding))
    {
    }

    // Waits until decoded; an empty picture if there is none or it failed.
    const Picture& get() const
    {
        static const Picture none;
        return picture.valid() ? picture.get() : none;
    }

private:
    std::shared_future<Picture> picture;
};

using PendingImage = Pending<juce::Image>;
using PendingFilmstrip = Pending<Filmstrip>;
