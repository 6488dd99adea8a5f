/*
 * Checks the file name, reads the window's pixels and passes them to the PNG writer, which logs
 * its own failures; the headless variant only warns and fails.
 */
#include "platform/render3d/screen_capture.h"

#include <filesystem>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/png_writer.h"

namespace Platform
{
namespace
{
bool IsPlainFileName(std::string_view fileName)
{
    const std::filesystem::path path(fileName);
    // A path with folders differs from its last part: "a/b.png" ends in "b.png" and is refused.
    // "." and ".." equal their own last part, so they need tests of their own.
    return !fileName.empty() && path.filename() == path && path != "." && path != "..";
}
}  // namespace

bool CDeviceScreenCapture::Capture(std::string_view fileName)
{
    if (!IsPlainFileName(fileName))
    {
        CLog::Error(Format("Screen capture: \"{0}\" is not a plain file name", fileName));
        return false;
    }
    SImage image;
    // The null target stands for the window, not a render texture.
    if (!m_device.ReadPixels(nullptr, image))
    {
        CLog::Error("Screen capture: the window's image cannot be read");
        return false;
    }
    return WritePng(image, CDataFolder::Get() / std::filesystem::path(fileName));
}

bool CHeadlessScreenCapture::Capture(std::string_view fileName)
{
    CLog::Warning(Format("Screen capture: no screen to capture {0} from in a headless run", fileName));
    return false;
}
}  // namespace Platform
