/*
 * Paints a rank badge: the unit overload looks up the record and passes its rank to the number and
 * its type to the picture.
 */
#include "game/interface/widgets/ui_tier.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/model/config/resources.h"

namespace Pexora
{
void CUiTier::Init(const SUnitBadgeData& pData)
{
    data = pData;
    label.Init();
    if (image != nullptr)
    {
        image->Init();
        image->SetNativeSizeOnSwitch(setNativeSize);
    }
}

void CUiTier::Set(EUnit unit)
{
    const CConfigUnit* config = data.Resources != nullptr ? data.Resources->Units().GetConfig(unit) : nullptr;
    // An unknown unit leaves the badge as it was.
    if (config == nullptr)
        return;
    Set(config->Rank());
    Set(config->Type());
}

void CUiTier::Set(EUnitRank rank)
{
    label.SetValue(ToInt(rank));
}

void CUiTier::Set(EUnitType type)
{
    if (image == nullptr || image->Size() == 0)
        return;
    const int size = image->Size();
    // Types start at 1 and pictures at 0. The second remainder keeps the index from going
    // negative: with 3 pictures, type 0 gives -1, then 2, and type 4 wraps to 0.
    image->SetImage(((ToInt(type) - 1) % size + size) % size);
}
}  // namespace Pexora
