#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/foundation/config/config_comparator.h"
#include "engine/foundation/config/scriptable_singleton.h"

namespace VelmoEngine
{
// The designer's list of config records meant to be of one kind.
struct ConfigAssetListWrapper
{
    std::vector<std::shared_ptr<CConfigAsset>> ConfigAssetsByType;
};

// The config database: every record of the game, filed under its registered base type.
// T is the game's database type; it names its comparator as `using Comparator = CConfigComparator<...>`.
template <typename T>
class CConfigDataBase : public CScriptableSingletonEditorOnly<T>
{
public:
    using ConfigList = std::vector<std::shared_ptr<CConfigAsset>>;
    // Keyed by the index of the base type in the comparator's ConfigTypes.
    using Dictionary = std::map<int, ConfigList>;

    std::vector<ConfigAssetListWrapper> scriptableObjects;
    int callbackOrder = 0;

    CConfigDataBase() : m_comparator(std::make_unique<typename T::Comparator>()) {}
    virtual ~CConfigDataBase() = default;

    virtual const Dictionary& ConfigDictionary() const { return m_dictionary; }
    virtual void SetConfigDictionary(Dictionary dictionary) { m_dictionary = std::move(dictionary); }
    // The game builds its dictionary here: one empty list per registered base type.
    virtual void OnActivate() {}

    // Files every wrapper's list under the base type of its first record.
    virtual void Init()
    {
        for (auto& [type, list] : m_dictionary)
            list = ConfigList{};
        for (const ConfigAssetListWrapper& wrapper : scriptableObjects)
        {
            if (wrapper.ConfigAssetsByType.empty())
                continue;
            const std::shared_ptr<CConfigAsset>& first = wrapper.ConfigAssetsByType.front();
            if (!first)
            {
                Platform::CLog::Error("Config list skipped: its first record is missing");
                continue;
            }
            const int key = m_comparator->GetHashCode(*first);
            auto it = m_dictionary.find(key);
            if (key != CConfigComparatorBase::kNoType && it != m_dictionary.end())
                it->second = wrapper.ConfigAssetsByType;  // a later wrapper of the same base type wins
        }
    }

    // Every record filed under TResult's registered base type, in list order; none for an unknown type.
    template <typename TResult>
    std::optional<std::vector<TResult*>> GetConfigs() const
    {
        constexpr int key = T::Comparator::template IndexOfType<TResult>();
        auto it = m_dictionary.find(key);
        if (key == CConfigComparatorBase::kNoType || it == m_dictionary.end())
        {
            Platform::CLog::Error(
                Platform::Format("Chyba kluc pre {0}. Pridavas novy typ configu. Definuj jeho base typ v "
                                 "slovniku v {1} triede a "
                                 "nezabudni ho pridat do pola configTypes v triede ConfigComparator",
                                 Platform::TypeName<TResult>(), this->name));
            return std::nullopt;
        }
        std::vector<TResult*> result;
        result.reserve(it->second.size());
        for (const auto& asset : it->second)
            result.push_back(dynamic_cast<TResult*>(asset.get()));
        return result;
    }

    bool IsAnyConfigNull() const
    {
        for (const ConfigAssetListWrapper& wrapper : scriptableObjects)
            for (const auto& asset : wrapper.ConfigAssetsByType)
                if (!asset)
                    return true;
        return false;
    }

    bool HasNoConfig() const { return scriptableObjects.empty(); }

    const CConfigComparatorBase& Comparator() const { return *m_comparator; }

protected:
    // Registers an empty list for every base type of the comparator, in its order.
    void RegisterAllConfigTypes()
    {
        Dictionary dictionary;
        for (size_t i = 0; i < m_comparator->ConfigTypes().size(); ++i)
            dictionary[static_cast<int>(i)] = ConfigList{};
        SetConfigDictionary(std::move(dictionary));
    }

private:
    std::unique_ptr<CConfigComparatorBase> m_comparator;
    Dictionary m_dictionary;
};

// Whether ToCheck is, or derives from, a specialisation of the template Generic (a designer check).
template <template <typename...> class Generic, typename ToCheck>
struct IsSubclassOfRawGeneric
{
private:
    template <typename... Args>
    static std::true_type Test(const Generic<Args...>*);
    static std::false_type Test(...);

public:
    static constexpr bool value = decltype(Test(std::declval<const ToCheck*>()))::value;
};
}  // namespace VelmoEngine
