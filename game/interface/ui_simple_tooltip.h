#pragma once

#include <string>
#include <vector>

#include "platform/object/component.h"

namespace Pexora
{
// The single tooltip that reports refused actions by localisation key. Until it is drawn, the
// last report is kept and logged.
class CUiSimpleTooltip : public Platform::CComponent
{
public:
    void Init() {}
    void Show(const std::string& key, std::vector<std::string> args = {});
    const std::string& LastKey() const { return lastKey; }

private:
    std::string lastKey;
    std::vector<std::string> lastArgs;
};
}  // namespace Pexora
