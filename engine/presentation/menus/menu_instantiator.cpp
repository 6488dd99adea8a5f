/*
 * Builds a menu object from its template below a given parent and hands back its menu component,
 * logging and returning null on either failure.
 */
#include "engine/presentation/menus/menu_instantiator.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
CMenuBase* CBaseMenuInstantiator::Instantiate(const std::string& menuTemplate, Platform::CObject& parent)
{
    Platform::CObject* object = parent.World().Instantiate(menuTemplate, &parent);
    if (object == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Menu template {0} is not registered", menuTemplate));
        return nullptr;
    }
    if (CMenuBase* menu = object->GetComponent<CMenuBase>())
        return menu;
    Platform::CLog::Error(Platform::Format("Menu template {0} makes no menu", menuTemplate), object);
    // The copy already exists below the parent, so it is destroyed rather than left there without
    // a menu.
    parent.World().Destroy(object);
    return nullptr;
}
}  // namespace VelmoEngine
