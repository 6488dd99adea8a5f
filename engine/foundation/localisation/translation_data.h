#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VelmoEngine
{
// Marks on a table entry; a plain entry has no bit set.
enum class TranslationFlags : uint8_t
{
    None = 1,
    IsNew = 2,  // not translated yet: the table answers none so the English text shows
    IsKey = 4,  // the text is another key of the same table
};

constexpr TranslationFlags operator|(TranslationFlags a, TranslationFlags b)
{
    return static_cast<TranslationFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// How a label fits its text. The table format has no field for it, so entries keep none.
enum class TextShowModifier : uint8_t
{
    none = 0,
    scale = 1,
    scaleToWidth = 2,
    scaleToParentSprite = 3,
};

struct ShowModifier
{
    TextShowModifier Modifier = TextShowModifier::none;
    int Value = 0;

    bool operator==(const ShowModifier&) const = default;
};

// One language's texts, read from the text asset "Localizations/<code>". A line holds four quoted
// fields joined by colons, "key":"...":"...":"text"; only the first and the fourth are read.
class CTranslationData
{
public:
    struct TranslationValue
    {
        std::string Text;
        TranslationFlags Flag = TranslationFlags{};
        ::VelmoEngine::ShowModifier ShowModifier;
    };

    static constexpr const char* kFolder = "Localizations/";
    // References followed before a lookup gives up, so a loop in the data cannot hang the game.
    static constexpr int kMaxReferenceDepth = 16;

    std::string CurrentLang = "en";
    std::string currentFont;

    // A missing asset (or a code that is no plain language code) leaves the table as it was.
    bool Load(const std::string& lang, bool doEscapeTags);
    void Parse(std::string_view text, bool doEscapeTags);
    void Clear();

    // The text of the key, following references; null when the key is empty, missing, untranslated
    // or its references never end in a text.
    const std::string* GetText(std::string_view key) const;
    bool KeyExists(std::string_view key) const;
    // True when the key is there and every bit of flag is set on it.
    bool HasFlag(std::string_view key, TranslationFlags flag) const;
    std::optional<ShowModifier> GetTextShowModififer(std::string_view key) const;
    // Every entry's text in table order.
    std::vector<std::string> GetAllValues() const;

private:
    struct SKeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    const TranslationValue* Find(std::string_view key) const;
    void Add(std::string key, TranslationValue value);
    void ReportEndlessReferences() const;

    std::vector<std::pair<std::string, TranslationValue>> data;  // in table order
    std::unordered_map<std::string, size_t, SKeyHash, std::equal_to<>> index;
};
}  // namespace VelmoEngine
