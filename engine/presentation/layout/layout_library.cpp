/*
 * Turns layout files into object templates: each text is parsed once at load, and the parsed
 * layout is then built onto an object whenever its template runs. Parse errors come back as
 * messages, and LoadAll stops at the first one, leaving the layouts before it registered.
 */
#include "engine/presentation/layout/layout_library.h"

#include "engine/presentation/layout/layout.h"
#include "engine/presentation/layout/layout_error.h"
#include "platform/core/log.h"
#include "platform/files/resource_files.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"

namespace VelmoEngine
{
namespace
{
constexpr std::string_view kExtension = ".json";
}

std::optional<std::string> CLayoutLibrary::LoadAll()
{
    for (const std::string& file : Platform::CResourceFiles::List(kFolder, kExtension))
    {
        const std::optional<std::string> text = Platform::CResourceFiles::ReadText(file);
        // The text is dereferenced only when the read succeeded; an unreadable file gets its own
        // message.
        std::optional<std::string> error = text ? Register(file, *text) : file + " cannot be read";
        if (error)
        {
            Platform::CLog::Error(*error);
            return error;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CLayoutLibrary::Register(const std::string& file, std::string_view text)
{
    std::shared_ptr<const CLayout> layout;
    try
    {
        layout = CLayout::Parse(file, text);
    }
    catch (const CLayoutError& e)
    {
        // Returning here leaves the template registry untouched for a layout that does not parse.
        return std::string(e.what());
    }
    // The lambda holds a shared pointer, so the parsed layout lives as long as the template and is
    // shared by its builds.
    Platform::CTemplateRegistry::Register(TemplatePath(file),
                                          [layout](Platform::CObject& object)
                                          {
                                              // Checked at start-up; a build that still fails (a game
                                              // component's own refusal) is logged, not thrown.
                                              try
                                              {
                                                  layout->Build(object);
                                              }
                                              catch (const CLayoutError& e)
                                              {
                                                  Platform::CLog::Error(e.what(), &object);
                                              }
                                          });
    return std::nullopt;
}

std::string CLayoutLibrary::TemplatePath(std::string_view file)
{
    std::string_view path = file;
    // The slash makes only the whole folder name match: "LayoutsOld/A.json" keeps its folder and
    // becomes "LayoutsOld/A".
    const std::string prefix = std::string(kFolder) + "/";
    if (path.starts_with(prefix))
        path.remove_prefix(prefix.size());
    if (path.ends_with(kExtension))
        path.remove_suffix(kExtension.size());
    return std::string(path);
}
}  // namespace VelmoEngine
