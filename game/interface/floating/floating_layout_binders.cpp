/*
 * Fills the floating items and their managers from layout fields. The item binders read single
 * fields and components, while the manager binders share BindData, which reads the list of kinds
 * with their templates and pool sizes. Kind turns a name into an enum value for both, and wrong
 * input is reported through Fail.
 */
#include "game/interface/floating/floating_layout_binders.h"

#include <string>

#include "engine/presentation/layout/layout_fields.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_number.h"
#include "game/interface/widgets/ui_tier.h"
#include "platform/ui/slider.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutFields;

// Still allowed itself: a size of 1000 passes, 1001 fails.
constexpr int kLargestPool = 1000;

// An absent field leaves out as it was, so the caller decides whether it is required. A name that
// is given must parse and must not be None.
template <typename TEnum>
void Kind(const CLayoutFields& f, const char* key, TEnum& out)
{
    std::string name;
    if (!f.Field(key, name))
        return;
    const std::optional<TEnum> kind = TryParseEnum<TEnum>(name);
    // The assignment below counts on Fail not returning, since an unknown name leaves the optional
    // empty.
    if (!kind || *kind == TEnum::None)
        f.Fail(Platform::Format("\"{0}\" is \"{1}\", which is no {2}", key, name,
                                Platform::ShortTypeName<TEnum>()));
    out = *kind;
}

// "data": [{"type": "Player", "template": "Floating/HealthPlayer", "size": 21}, ...], each kind once.
template <typename TEnum, typename TObject>
void BindData(CUiFloatingCanvasManager<TEnum, TObject>& manager, const CLayoutFields& f)
{
    // Entries from an earlier binding would otherwise make the same kinds fail as listed twice.
    manager.data.clear();
    const bool listed =
        f.List("data",
               [&manager](const CLayoutFields& fields)
               {
                   SFloatingCanvasData<TEnum> kind;
                   Kind(fields, "type", kind.Type);
                   fields.Required("template", kind.Template);
                   // The size may be left out, and then keeps the value it has in
                   // SFloatingCanvasData.
                   if (fields.Field("size", kind.Size) && (kind.Size < 0 || kind.Size > kLargestPool))
                       fields.Fail(Platform::Format("\"size\" must be 0 to {0}", kLargestPool));
                   // Compares with the entries accepted so far: a second "Player" entry finds the
                   // first one and fails.
                   for (const SFloatingCanvasData<TEnum>& other : manager.data)
                       if (other.Type == kind.Type)
                           fields.Fail(Platform::Format("{0} is listed twice", EnumName(kind.Type)));
                   // Kind refuses a written "None", so None at this point means that the field was
                   // not given.
                   if (kind.Type == TEnum::None)
                       fields.Fail("the field \"type\" is missing");
                   // Added last, so that the list holds only entries that passed the checks above.
                   manager.data.push_back(std::move(kind));
               });
    if (!listed)
        f.Fail("the field \"data\" is missing");
}
}  // namespace

void BindFloatingHealth(CUiFloatingHealth& item, const CLayoutFields& f)
{
    Kind(f, "kind", item.type);
    f.Component("slider", item.slider);
    f.Field("positionOffset", item.positionOffset);
}

void BindFloatingNumber(CUiFloatingNumber& item, const CLayoutFields& f)
{
    f.Component("label", item.label);
    f.Field("positionOffset", item.positionOffset);
}

void BindFloatingTier(CUiFloatingTier& item, const CLayoutFields& f)
{
    f.Component("unitTier", item.unitTier);
    f.Field("positionOffset", item.positionOffset);
}

// The enum that Kind parses follows from the type of item.type, so the accepted names are those of
// the hand's own kinds.
void BindFloatingHand(CUiFloatingHand& item, const CLayoutFields& f)
{
    Kind(f, "kind", item.type);
    LayoutFields::Rect(f, "content", item.content);
}

void BindFloatingHealthManager(CUiFloatingHealthManager& manager, const CLayoutFields& f)
{
    BindData(manager, f);
}

void BindFloatingNumberManager(CUiFloatingNumberManager& manager, const CLayoutFields& f)
{
    BindData(manager, f);
}

void BindFloatingTierManager(CUiFloatingTierManager& manager, const CLayoutFields& f)
{
    BindData(manager, f);
}

void BindFloatingHandManager(CUiFloatingHandManager& manager, const CLayoutFields& f)
{
    BindData(manager, f);
}
}  // namespace Pexora
