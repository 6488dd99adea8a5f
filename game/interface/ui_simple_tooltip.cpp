#include "game/interface/ui_simple_tooltip.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
void CUiSimpleTooltip::Show(const std::string& key, std::vector<std::string> args)
{
    lastKey = key;
    lastArgs = std::move(args);
    Platform::CLog::Info(Platform::Format("Tooltip {0}", key));
}
}  // namespace Pexora
