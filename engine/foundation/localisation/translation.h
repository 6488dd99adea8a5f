#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/config/singleton.h"
#include "engine/foundation/events/event.h"
#include "engine/foundation/localisation/translation_data.h"
#include "platform/core/format.h"

namespace VelmoEngine
{
// The localisation: works out which shipped language fits the device, holds the current table and
// the English one, and answers texts with English as the fallback.
class CTranslation : public CSingleton<CTranslation>
{
public:
    using ShowModifier = ::VelmoEngine::ShowModifier;

    static constexpr const char* kDefaultLanguage = "en";
    static constexpr const char* kBuildListPath = "Localizations/build";
    // Every translated label listens while it is enabled.
    static constexpr int kLanguageChangedListenerRoom = 1000;

    static CSingletonAttribute SingletonAttribute() { return {"", true}; }

    // The shipped language codes, or none when the build list is missing.
    static std::optional<std::vector<std::string>> GetSupportedLanguages();

    const std::optional<std::string>& CurrentLanguage() const { return m_currentLanguage; }
    const std::string& SystemLanguage() const { return m_systemLanguage; }

    // Loads lang (or the system language for none) unless it is already the current one.
    void SetLanguage(const std::optional<std::string>& lang);
    // Reloads the current table with lang and announces it, even when lang is current.
    void ChangeLanguage(const std::string& lang);

    // The current language's text, else the English one; none when neither has one.
    std::optional<std::string> GetText(std::string_view key) const;
    // GetText(key) with {0}-style placeholders filled; none unless the English table has the key.
    std::optional<std::string> GetText(std::string_view key, const std::vector<std::string>& args) const;
    template <typename... Args>
    requires(sizeof...(Args) > 0) std::optional<std::string> GetText(std::string_view key,
                                                                     const Args&... args)
    const { return GetText(key, std::vector<std::string>{Platform::ToText(args)...}); }
    std::optional<std::string> GetTextDefaultLang(std::string_view key) const;
    std::string GetTextPrefix(std::string_view key, std::string_view prefix) const;
    bool KeyExists(std::string_view key) const;

    std::vector<std::string> GetAllValues() const;
    std::optional<ShowModifier> GetTextShowModifier(std::string_view key) const;
    const std::string& FontName() const;
    const std::string& DefaultFontName() const;

    // True when the device's locale is Hindi and Hindi ships.
    bool SystemLanguageIsHindi() const;

    CEvent<CTranslation&> OnLanguageChanged{false, kLanguageChangedListenerRoom};

protected:
    void Init() override;
    void OnTeardown() override;

private:
    std::string WorkOutSystemLanguage() const;

    std::optional<std::string> m_currentLanguage;
    std::string m_systemLanguage;
    std::unique_ptr<CTranslationData> translationData;         // none until a language is set
    std::unique_ptr<CTranslationData> defaultTranslationData;  // English
    bool inited = false;
};
}  // namespace VelmoEngine
