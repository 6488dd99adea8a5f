#include "engine/foundation/audio/audio_clip_library.h"

#include <filesystem>

#include "platform/audio/wav_clip_loader.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/resource_files.h"

namespace VelmoEngine
{
namespace
{
// Designer data names the clip; it must not reach outside the sound folder.
bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}
}  // namespace

std::unordered_map<std::string, std::shared_ptr<const Platform::CAudioClip>>& CAudioClipLibrary::Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<const Platform::CAudioClip>> cache;
    return cache;
}

std::shared_ptr<const Platform::CAudioClip> CAudioClipLibrary::Load(std::string_view name)
{
    if (!IsPlainFileName(name))
    {
        Platform::CLog::Error(Platform::Format("Sound clip name \"{0}\" is not a file name.", name));
        return nullptr;
    }
    std::string fileName(name);
    fileName += kExtension;
    const std::string path = (Platform::CResourceFiles::GetRoot() / kFolder / fileName).string();
    auto [it, added] = Cache().try_emplace(path);
    if (added)
        it->second = Platform::LoadWavClip(path);  // a failure is cached too, so it is logged once
    return it->second;
}
}  // namespace VelmoEngine
