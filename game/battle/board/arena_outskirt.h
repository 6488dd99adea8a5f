#pragma once

#include <vector>

#include "platform/object/component.h"

namespace Pexora
{
class CBatchComponent;

// The decorative surroundings of one arena beyond its walls.
class CArenaOutskirt : public Platform::CComponent
{
public:
    // Finds and initialises every batch component below it.
    void Init();

    const std::vector<CBatchComponent*>& BatchComponents() const { return batchComponents; }

private:
    std::vector<CBatchComponent*> batchComponents;
};
}  // namespace Pexora
