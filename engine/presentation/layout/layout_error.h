#pragma once

#include <stdexcept>

namespace VelmoEngine
{
// A broken layout; the text names the file and the node ("Layouts/Menus/World.json: node
// World/Play, image: unknown field \"colr\"").
class CLayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
}  // namespace VelmoEngine
