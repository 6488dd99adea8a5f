#pragma once

#include <string>

#include "platform/object/component.h"

namespace Pexora
{
// The build version label.
class CUiGameVersion : public Platform::CComponent
{
public:
    void Init();
    const std::string& Text() const { return text; }

private:
    std::string text;
};
}  // namespace Pexora
