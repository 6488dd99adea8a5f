#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/foundation/config/config.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
// Loads designer assets: JSON files under the resources folder, read into a type that has
// from_json(const nlohmann::json&, T&).
class CAssetLoader
{
public:
    // The text of resources/<path> (".txt" and ".json" are tried after the path as given).
    static std::optional<std::string> ReadText(const std::string& path);

    // Null when the file is missing; a broken file is also logged with its path.
    template <typename T>
    static std::unique_ptr<T> Load(const std::string& path)
    {
        const std::optional<std::string> text = ReadText(path);
        if (!text)
            return nullptr;
        try
        {
            auto asset = std::make_unique<T>();
            from_json(nlohmann::json::parse(*text), *asset);
            if constexpr (std::is_base_of_v<CConfigAsset, T>)
                if (asset->name.empty())
                    asset->name = path;
            return asset;
        }
        catch (const std::exception& e)
        {
            Platform::CLog::Error(Platform::Format("Asset {0} could not be read: {1}", path, e.what()));
            return nullptr;
        }
    }
};
}  // namespace VelmoEngine
