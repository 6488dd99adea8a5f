#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio_clip.h"

namespace VelmoEngine
{
// The sound clips that configs name, read from "Audio/<name>.wav" under the resources folder on
// first use and kept for the rest of the run. Main thread only.
class CAudioClipLibrary
{
public:
    static constexpr std::string_view kFolder = "Audio";
    static constexpr std::string_view kExtension = ".wav";

    // Null (logged) when the name is not a plain file name or the file cannot be read; a file
    // that cannot be read is tried and logged once.
    static std::shared_ptr<const Platform::CAudioClip> Load(std::string_view name);

private:
    // Keyed by the full path, so a changed resources folder reads its own files.
    static std::unordered_map<std::string, std::shared_ptr<const Platform::CAudioClip>>& Cache();
};
}  // namespace VelmoEngine
