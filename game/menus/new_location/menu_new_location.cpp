/*
 * Runs the reveal of one location and the sharing of it. SetLocation has to come before the menu
 * opens, because MenuOpenStart looks the location's looks up once and hands them to the two
 * frames. The share button gets its context and callback in Init and reports back to
 * OnShareComplete, which closes the menu.
 */
#include "game/menus/new_location/menu_new_location.h"

#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"
#include "game/menus/new_location/menu_new_location_frames.h"
#include "game/menus/new_location/ui_button_share.h"
#include "game/model/config/resources.h"

namespace Pexora
{
int CMenuNewLocation::GetMenuId() const
{
    return ToInt(EMenuId::NewLocation);
}

VelmoEngine::CMenuBase* CMenuNewLocation::Init(VelmoEngine::CMenuManagerBase* manager)
{
    const auto* menus = dynamic_cast<const CMenuManager*>(manager);
    if (locationNameWithBg != nullptr)
        locationNameWithBg->Init();
    // The empty braces are the click callback: this menu does nothing of its own on the tap. With
    // a null context the button captures nothing and reports "not shared".
    if (shareButton != nullptr)
        shareButton->Init(menus != nullptr ? &menus->Context() : nullptr, kShareTitle, kShareSubject, {},
                          [this](bool shared) { OnShareComplete(shared); });
    return CMenuPexora::Init(manager);
}

const SMenuManagerContext* CMenuNewLocation::Context() const
{
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? &menus->Context() : nullptr;
}

CLocation CMenuNewLocation::Data() const
{
    const SMenuManagerContext* context = Context();
    // Without resources the frames are shown a default CLocation.
    if (context == nullptr || context->Resources == nullptr)
        return {};
    return context->Resources->NewLocation().GetLocationVisualData(location);
}

void CMenuNewLocation::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    const CLocation data = Data();
    if (locationNameWithBg != nullptr)
        locationNameWithBg->Show(data);
    if (locationVisualWithBg != nullptr)
        locationVisualWithBg->Show(data);
}

void CMenuNewLocation::OnShareComplete(bool shared)
{
    // The menu closes whether or not the player shared.
    QueuCloseThisMenu();
    // A share sheet closed without sharing is no share.
    if (const SMenuManagerContext* context = Context(); shared && context != nullptr)
        SInterfaceAnalytics::Call(context->Analytics.ShareNewLocation, location);
}
}  // namespace Pexora
