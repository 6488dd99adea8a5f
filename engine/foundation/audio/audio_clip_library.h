#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The clips read from one resources folder by name, so a changed folder reads its own files and
    // a clip already read is found without building its path.
    struct SFolder
    {
        std::string Root;
        std::map<std::string, std::shared_ptr<const Platform::CAudioClip>, std::less<>> Clips;
    };
    static std::vector<SFolder>& Cache();
};
}  // namespace VelmoEngine
