/*
 * Keeps two process-wide tables of builder functions, one for scenes by name and one for object
 * templates by path, which the world searches when it loads a scene or instantiates a template.
 */
#include <map>

#include "platform/object/scene.h"
#include "platform/object/templates.h"

namespace Platform
{
namespace
{
std::map<std::string, CSceneRegistry::Builder>& Scenes()
{
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::map<std::string, CSceneRegistry::Builder> scenes;
    return scenes;
}

std::map<std::string, CTemplateRegistry::Builder>& Templates()
{
    static std::map<std::string, CTemplateRegistry::Builder> templates;
    return templates;
}
}  // namespace

void CSceneRegistry::Register(const std::string& name, Builder builder)
{
    // A name registered twice keeps the later builder.
    Scenes()[name] = std::move(builder);
}

void CSceneRegistry::Unregister(const std::string& name)
{
    Scenes().erase(name);
}

const CSceneRegistry::Builder* CSceneRegistry::Find(const std::string& name)
{
    auto it = Scenes().find(name);
    // Map nodes stay put as others come and go, so the pointer holds until this name is
    // unregistered.
    return it != Scenes().end() ? &it->second : nullptr;
}

void CTemplateRegistry::Register(const std::string& path, Builder builder)
{
    Templates()[path] = std::move(builder);
}

void CTemplateRegistry::Unregister(const std::string& path)
{
    Templates().erase(path);
}

bool CTemplateRegistry::Has(const std::string& path)
{
    return Templates().count(path) != 0;
}

const CTemplateRegistry::Builder* CTemplateRegistry::Find(const std::string& path)
{
    auto it = Templates().find(path);
    return it != Templates().end() ? &it->second : nullptr;
}
}  // namespace Platform
