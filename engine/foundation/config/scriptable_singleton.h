#pragma once

#include <memory>
#include <string>

#include "engine/foundation/bundles/asset_loader.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
// A plain config asset base without instance logic.
template <typename T>
class CScriptableSingletonEditorOnly : public CConfigAsset
{
};

// Base of single-instance config assets, loaded on first access from the resources folder at
// the type's asset path joined with its short type name. A type declares its folder with
//   static constexpr const char* AssetPath = "Configs/Inspector";
template <typename T>
class CScriptableSingleton : public CConfigAsset
{
public:
    static constexpr const char* EXTENSION = ".asset";

    static T* Instance()
    {
        if (!State().Inited)
            CreateInstance();
        return State().instance.get();
    }
    static bool Inited() { return State().Inited; }

    // Loads the asset again and tells whether one is there; the instance is left alone.
    static bool Exists() { return CAssetLoader::Load<T>(ResourcePath()) != nullptr; }

    static const std::string& fileName() { return Platform::ShortTypeName<T>(); }
    static std::string fullFileName() { return fileName() + EXTENSION; }
    static std::string resourcesFilePath() { return T::AssetPath; }
    static std::string fullAssetPath()
    {
        return JoinPath("Resources/" + resourcesFilePath(), fullFileName());
    }
    static std::string ResourcePath() { return JoinPath(resourcesFilePath(), fileName()); }

    static void CreateInstance()
    {
        State().instance = CAssetLoader::Load<T>(ResourcePath());
        if (State().instance)
            State().Inited = true;
    }

    // For tests and tools that swap the asset in place of the file.
    static void SetInstance(std::unique_ptr<T> instance)
    {
        State().instance = std::move(instance);
        State().Inited = State().instance != nullptr;
    }

private:
    struct SState
    {
        std::unique_ptr<T> instance;
        bool Inited = false;
    };
    static SState& State()
    {
        static SState state;
        return state;
    }
    static std::string JoinPath(const std::string& folder, const std::string& file)
    {
        if (folder.empty())
            return file;
        return folder.back() == '/' ? folder + file : folder + "/" + file;
    }
};
}  // namespace VelmoEngine
