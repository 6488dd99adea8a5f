/*
 * Loads sound clips through a cache that is split by resources root. Load checks the name, looks
 * it up under the current root and goes to disk only when there is no entry yet. The clips it
 * returns are shared with the cache, which never drops them.
 */
#include "engine/foundation/audio/audio_clip_library.h"

#include <algorithm>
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
    // "hit" passes, while "../hit", "ui/hit" and "C:hit" are refused; the colon rules out drive
    // prefixes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}
}  // namespace

std::vector<CAudioClipLibrary::SFolder>& CAudioClipLibrary::Cache()
{
    static std::vector<SFolder> cache;
    return cache;
}

std::shared_ptr<const Platform::CAudioClip> CAudioClipLibrary::Load(std::string_view name)
{
    // A refused name never reaches the cache, so it is logged on each request.
    if (!IsPlainFileName(name))
    {
        Platform::CLog::Error(Platform::Format("Sound clip name \"{0}\" is not a file name.", name));
        return nullptr;
    }
    const std::filesystem::path& root = Platform::CResourceFiles::GetRoot();
    std::vector<SFolder>& folders = Cache();
    auto folder = std::find_if(folders.begin(), folders.end(),
                               [&root](const SFolder& f) { return f.Root == root.native(); });
    // A root seen for the first time gets an empty entry. The iterator is taken from insert
    // because growing the vector invalidates the old one.
    if (folder == folders.end())
        folder = folders.insert(folders.end(), SFolder{root.native(), {}});
    if (const auto found = folder->Clips.find(name); found != folder->Clips.end())
        return found->second;
    std::string fileName(name);
    fileName += kExtension;
    // A failure is kept too, so it is logged once.
    std::shared_ptr<const Platform::CAudioClip> clip =
        Platform::LoadWavClip((root / kFolder / fileName).string());
    folder->Clips.emplace(std::string(name), clip);
    return clip;
}
}  // namespace VelmoEngine
