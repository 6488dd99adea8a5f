#pragma once

#include <string>

#include "platform/object/component.h"

namespace Pexora
{
// Marks a world template's object with the diorama it stands for, until the dioramas have their art.
class CWorldDiorama : public Platform::CComponent
{
public:
    explicit CWorldDiorama(std::string dioramaName) : name(std::move(dioramaName)) {}

    const std::string& DioramaName() const { return name; }

private:
    std::string name;
};
}  // namespace Pexora
