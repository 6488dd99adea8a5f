#pragma once

namespace VelmoEngine
{
// The scene layer of the interface ("UI"). Every node a layout builds lies on it, so the world's
// pointer tests can tell a tap on a button from one on the scene behind it.
inline constexpr int kInterfaceLayer = 5;
}  // namespace VelmoEngine
