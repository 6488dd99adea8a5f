#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// The vertex count of an object's mesh, written by designer tools for the batchers.
class CVertexInfo : public Platform::CComponent
{
public:
    int vertsCount = 0;
};
}  // namespace VelmoEngine
