/*
 * Tracks a command's status and takes it out of its unit's handler once finished.
 */
#include "game/battle/units/unit_command.h"

#include <typeinfo>

#include "game/battle/units/unit_base.h"
#include "platform/core/format.h"
#include "platform/core/type_name.h"

namespace Pexora
{
void CUnitCommand::SetStatus(EUnitCommandState status)
{
    m_status = status;
    if (status == EUnitCommandState::Active)
        ++m_dispatchCount;
    // The status is already stored, so listeners called by Remove see the final value.
    if (status == EUnitCommandState::Success || status == EUnitCommandState::Failed)
        m_unit->CommandHandler().Remove(*this);
}

std::string CUnitCommand::ToString() const
{
    const std::string name = Platform::DemangledName(typeid(*this));
    // Drops the namespaces: Pexora::CUnitCommandMove becomes CUnitCommandMove.
    const size_t colon = name.rfind("::");
    return Platform::Format("{0} {1}", colon == std::string::npos ? name : name.substr(colon + 2),
                            EnumName(m_status));
}
}  // namespace Pexora
