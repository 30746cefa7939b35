#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// The latest few pictures asked for, by key: the first request for a key
// makes its picture, later ones share it until enough newer keys have been
// asked for. Not for more than one thread.
template <typename Key, typename Picture>
class RecentPictures
{
public:
    explicit RecentPictures (size_t keptPictures = 1)
        : kept (std::max<size_t> (1, keptPictures))
    {
    }

    template <typename Make>
    const Picture& get (const Key& key, Make&& make)
    {
        const auto found = std::find_if (pictures.begin(), pictures.end(), [&key] (const auto& picture)
                                         { return picture.first == key; });
        if (found != pictures.end())
        {
            std::rotate (pictures.begin(), found, found + 1);
            return pictures.front().second;
        }

        pictures.insert (pictures.begin(), { key, make() });
        if (pictures.size() > kept)
            pictures.pop_back();
        return pictures.front().second;
    }

    template <typename Visit>
    void forEach (Visit&& visit) const
    {
        for (const auto& picture : pictures)
            visit (picture.second);
    }

private:
    size_t kept;
    std::vector<std::pair<Key, Picture>> pictures;
};
