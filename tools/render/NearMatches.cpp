/*
 * Ranks candidate names by how closely they resemble a mistyped one, for use in error messages.
 * Each candidate gets a score from nearness() or is dropped, and the rest are sorted by score and
 * cut to the wanted number.
 */
#include "NearMatches.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// Levenshtein distance, keeping two rows of the table instead of all of it. "fedback" to
// "feedback" is 1, while two swapped letters cost 2.
int editDistance (const juce::String& a, const juce::String& b)
{
    std::vector<int> previous ((size_t) b.length() + 1), current (previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = (int) j;

    for (int i = 1; i <= a.length(); ++i)
    {
        current[0] = i;
        for (int j = 1; j <= b.length(); ++j)
        {
            const auto substitution = previous[(size_t) j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[(size_t) j] = std::min ({ previous[(size_t) j] + 1, current[(size_t) j - 1] + 1, substitution });
        }
        std::swap (previous, current);
    }
    // The swap at the end of each round leaves the finished row in previous.
    return previous.back();
}

// Lower is nearer; containing the wanted text beats any typo distance.
std::optional<int> nearness (const juce::String& wanted, const juce::String& candidate)
{
    const auto w = wanted.toLowerCase().trim();
    const auto c = candidate.toLowerCase();
    if (w.isEmpty())
        return std::nullopt;
    if (c.contains (w))
        return 0;

    const auto distance = editDistance (w, c);
    // Longer texts may contain more mistakes: up to 8 characters allow 2, and 12 allow 4.
    const auto tolerated = std::max (2, w.length() / 3);
    if (distance <= tolerated)
        return distance;
    return std::nullopt;
}
} // namespace

juce::StringArray nearMatches (const juce::String& wanted, const juce::StringArray& candidates, int maximumCount)
{
    std::vector<std::pair<int, juce::String>> scored;
    for (const auto& candidate : candidates)
        if (const auto score = nearness (wanted, candidate))
            scored.emplace_back (*score, candidate);

    // A stable sort keeps candidates with equal scores in the order they were given.
    std::stable_sort (scored.begin(), scored.end(), [] (const auto& a, const auto& b)
                      { return a.first < b.first; });

    juce::StringArray result;
    for (const auto& [score, candidate] : scored)
        if (result.size() < maximumCount)
            result.add (candidate);
    return result;
}

juce::String quotedList (const juce::StringArray& names)
{
    juce::StringArray quoted;
    for (const auto& name : names)
        quoted.add (name.quoted());
    return quoted.joinIntoString (", ");
}
