#pragma once

namespace Platform
{
class CShader;

// The shader of the placeholder art: vertex colours times "_Color", lit by a fixed sun, with the unit
// art contract's effects: "_HitParameter" (0 to 1) flashes the colour towards white, and with the
// keyword "_DISSOLVE" "_DissolveParameter" (0 to 1) eats the surface away in blocks, glowing at the
// edge. "_Emission" (0 to 1) lets a surface shine by itself, unlit.
class CPlaceholderShader
{
public:
    static constexpr const char* kName = "Placeholder/Lit";

    // Registered on first use.
    static const CShader& Get();
};
}  // namespace Platform
