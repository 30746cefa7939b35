#include "state/PresetNameOrder.h"

#include <string>

namespace PresetNameOrder
{
namespace
{
    // Base letters of U+00C0 .. U+00FF. '*' marks a letter that stands for
    // two, '.' a sign that stays itself (the multiplication and division signs).
    constexpr const char* latin1Bases = "aaaaaa*ceeeeiiiidnooooo.ouuuuy**"
                                        "aaaaaa*ceeeeiiiidnooooo.ouuuuy*y";

    // Base letters of U+0100 .. U+017F (Latin Extended-A), '*' as above.
    constexpr const char* latinExtendedABases = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkk"
                                                "llllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

    const char* ligatureBases (juce::juce_wchar c)
    {
        switch (c)
        {
            case 0xc6:
            case 0xe6:
                return "ae";
            case 0xde:
            case 0xfe:
                return "th";
            case 0xdf:
                return "ss";
            case 0x132:
            case 0x133:
                return "ij";
            case 0x152:
            case 0x153:
                return "oe";
            default:
                return nullptr;
        }
    }

    bool isCombiningMark (juce::juce_wchar c) { return c >= 0x300 && c <= 0x36f; }

    // Lower case for the alphabets whose case pairs lie a fixed step apart.
    juce::juce_wchar lowerCase (juce::juce_wchar c)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 0x391 && c <= 0x3a9) || (c >= 0x410 && c <= 0x42f))
            return c + 0x20;
        if (c >= 0x400 && c <= 0x40f)
            return c + 0x50;
        return c;
    }

    // One letter for one character: the table's base letter, else lower case.
    char32_t baseLetter (juce::juce_wchar c)
    {
        const char* base = nullptr;
        if (c >= 0xc0 && c <= 0xff)
            base = latin1Bases + (c - 0xc0);
        else if (c >= 0x100 && c <= 0x17f)
            base = latinExtendedABases + (c - 0x100);
        return (char32_t) (base != nullptr && *base != '.' ? (juce::juce_wchar) *base : lowerCase (c));
    }

    // The name as the order sees it: lower case, accents and marks dropped,
    // ligatures spelt out. Never consults the C library's locale.
    std::u32string folded (const juce::String& name)
    {
        std::u32string result;
        for (auto p = name.getCharPointer(); ! p.isEmpty();)
        {
            const auto c = p.getAndAdvance();
            if (isCombiningMark (c))
                continue;
            if (const auto* pair = ligatureBases (c))
                result.append (pair, pair + 2);
            else
                result.push_back (baseLetter (c));
        }
        return result;
    }

    bool isDigit (char32_t c) { return c >= '0' && c <= '9'; }

    // Compares the runs of digits starting at i and j by value, whatever
    // their length and leading zeros, and moves both past their run.
    int compareNumbers (const std::u32string& a, size_t& i, const std::u32string& b, size_t& j)
    {
        auto significantRun = [] (const std::u32string& s, size_t& k)
        {
            while (k + 1 < s.size() && s[k] == '0' && isDigit (s[k + 1]))
                ++k;
            const auto start = k;
            while (k < s.size() && isDigit (s[k]))
                ++k;
            return s.substr (start, k - start);
        };
        const auto x = significantRun (a, i), y = significantRun (b, j);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        return x.compare (y);
    }

    int compareFolded (const std::u32string& a, const std::u32string& b)
    {
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size())
        {
            if (isDigit (a[i]) && isDigit (b[j]))
            {
                if (const auto order = compareNumbers (a, i, b, j))
                    return order;
                continue;
            }
            if (a[i] != b[j])
                return a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
        }
        return (i < a.size()) - (j < b.size());
    }
} // namespace

int compare (const juce::String& a, const juce::String& b)
{
    if (const auto order = compareFolded (folded (a), folded (b)))
        return order;
    return a.compare (b);
}
} // namespace PresetNameOrder
