/*
 * Holds the GLSL of one shader pass and registers it the first time it is asked for. The vertex
 * stage hands the object-space position, the world-space normal and the vertex colour to the
 * fragment stage, which lights, flashes and, with the keyword on, dissolves the surface.
 */
#include "platform/render3d/placeholder_shader.h"

#include "platform/render3d/shader.h"

namespace Platform
{
namespace
{
// The inverse transpose keeps normals at right angles to the surface when the model matrix scales
// its axes unequally.
constexpr const char* kVertex = R"(
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
void main()
{
    vLocal = aPosition;
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
uniform vec4 _Color;
uniform float _HitParameter;
uniform float _DissolveParameter;
uniform float _Emission;
out vec4 fragColor;

// Cheap hash of a block of object space, steady from frame to frame.
float BlockNoise(vec3 p)
{
    vec3 cell = floor(p * 10.0);
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main()
{
    const vec3 sun = normalize(vec3(0.35, 1.0, -0.45));
    vec4 base = vColor * _Color;
    float light = 0.45 + 0.6 * max(dot(normalize(vNormal), sun), 0.0);
    vec3 colour = base.rgb * mix(light, 1.0, clamp(_Emission, 0.0, 1.0));
    colour = mix(colour, vec3(1.0), clamp(_HitParameter, 0.0, 1.0));
    float alpha = base.a;
#ifdef _DISSOLVE
    float edge = BlockNoise(vLocal) - _DissolveParameter;
    if (edge < 0.0)
        discard;
    float glow = _DissolveParameter > 0.0 ? 1.0 - smoothstep(0.0, 0.1, edge) : 0.0;
    colour = mix(colour, vec3(1.0, 0.55, 0.15), glow);
    alpha *= 1.0 - 0.5 * clamp(_DissolveParameter, 0.0, 1.0);
#endif
    fragColor = vec4(colour, alpha);
}
)";
}  // namespace

const CShader& CPlaceholderShader::Get()
{
    // The static makes Register run once; a call each time would replace the sources and give the
    // shader a new id.
    static const CShader& shader = CShader::Register({kName, {{kVertex, kFragment}}, {"_DISSOLVE"}});
    return shader;
}
}  // namespace Platform
