/*
 * Holds the GLSL text of the post-process passes and turns it into materials. The fragments share
 * one vertex stage and are registered under their names on first use; MakeMaterial triggers that,
 * then looks the name up. Pass order, uniform names and keywords in the text are a contract with
 * the effects and the composer that set them.
 */
#include "engine/presentation/post_process/post_process_shaders.h"

#include <string>

#include "platform/render3d/material.h"
#include "platform/render3d/shader.h"

namespace VelmoEngine
{
namespace
{
// The text declares neither the attributes nor the two matrices it reads, so they have to be
// supplied ahead of it.
constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main()
{
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The knee eases the threshold in along a curve. With threshold 1 and knee 0.5, _Filter is (1,
// 0.5, 1, 0.5): brightness 0.5 gives 0, brightness 1 gives 0.5 * 0.5 * 0.5 = 0.125, and at 1.5 the
// curve and the straight line meet at 0.5. Dividing by brightness turns that amount into a colour
// scale; the small floor avoids dividing by zero on black.
constexpr const char* kBloomExtractFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _Filter;  // threshold, threshold - knee, 2 knee, 0.25 / knee
out vec4 fragColor;
void main()
{
    vec4 colour = texture(_MainTex, vUv);
#ifdef _USE_SOFT_KNEE
    float brightness = max(colour.r, max(colour.g, colour.b));
    float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
    soft = soft * soft * _Filter.w;
    float contribution = max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
    fragColor = vec4(colour.rgb * contribution, 1.0);
#else
    // Without a knee the scene's alpha marks what glows.
    fragColor = vec4(colour.rgb * colour.a, 1.0);
#endif
}
)";

// Dual Kawase filter: pass 0 halves with five taps, pass 1 doubles with eight.
constexpr const char* kBlurFragmentBody = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _PixelOffset;
out vec4 fragColor;
vec4 Keep(vec4 colour)
{
#ifdef BLUR_ALPHA
    return colour;
#else
    return vec4(colour.rgb, 1.0);
#endif
}
)";

// The centre weighs 4 and the four diagonal taps 1 each; dividing by 8 keeps a flat colour
// unchanged.
constexpr const char* kBlurDown = R"(
void main()
{
    vec2 o = _MainTex_TexelSize.xy * 0.5 * _PixelOffset;
    vec4 sum = texture(_MainTex, vUv) * 4.0;
    sum += texture(_MainTex, vUv - o);
    sum += texture(_MainTex, vUv + o);
    sum += texture(_MainTex, vUv + vec2(o.x, -o.y));
    sum += texture(_MainTex, vUv - vec2(o.x, -o.y));
    fragColor = Keep(sum / 8.0);
}
)";

// Four axis taps at twice the offset weigh 1 and four diagonal taps weigh 2, 12 in all, so
// brightness is kept here too.
constexpr const char* kBlurUp = R"(
void main()
{
    vec2 o = _MainTex_TexelSize.xy * 0.5 * _PixelOffset;
    vec4 sum = texture(_MainTex, vUv + vec2(-o.x * 2.0, 0.0));
    sum += texture(_MainTex, vUv + vec2(-o.x, o.y)) * 2.0;
    sum += texture(_MainTex, vUv + vec2(0.0, o.y * 2.0));
    sum += texture(_MainTex, vUv + vec2(o.x, o.y)) * 2.0;
    sum += texture(_MainTex, vUv + vec2(o.x * 2.0, 0.0));
    sum += texture(_MainTex, vUv + vec2(o.x, -o.y)) * 2.0;
    sum += texture(_MainTex, vUv + vec2(0.0, -o.y * 2.0));
    sum += texture(_MainTex, vUv + vec2(-o.x, -o.y)) * 2.0;
    fragColor = Keep(sum / 12.0);
}
)";

// A strip LUT: size x size slices side by side, red across a slice, green up, blue from slice to slice.
constexpr const char* kLutFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _LUT;
uniform vec4 _LUT_TexelSize;
out vec4 fragColor;
void main()
{
    vec4 colour = clamp(texture(_MainTex, vUv), 0.0, 1.0);
    float size = _LUT_TexelSize.w;
    float slice = colour.b * (size - 1.0);
    float first = floor(slice);
    float second = min(first + 1.0, size - 1.0);
    float u = (colour.r * (size - 1.0) + 0.5) * _LUT_TexelSize.x;
    float v = (colour.g * (size - 1.0) + 0.5) * _LUT_TexelSize.y;
    vec3 a = texture(_LUT, vec2(u + first * size * _LUT_TexelSize.x, v)).rgb;
    vec3 b = texture(_LUT, vec2(u + second * size * _LUT_TexelSize.x, v)).rgb;
    fragColor = vec4(mix(a, b, slice - first), colour.a);
}
)";

// The matrix comes transposed, so a row vector times it applies the colour matrix.
constexpr const char* kColorMatrixFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform mat4 _ColorMatrix;
out vec4 fragColor;
void main()
{
    vec4 colour = texture(_MainTex, vUv);
    fragColor = vec4(clamp((vec4(colour.rgb, 1.0) * _ColorMatrix).rgb, 0.0, 1.0), colour.a);
}
)";

constexpr const char* kComposeFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
#ifdef _BLOOM_ENABLED
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
#endif
#ifdef _DOF_ENABLED
uniform sampler2D _DoFMask;
uniform sampler2D _DoFBlur;
#endif
out vec4 fragColor;
void main()
{
    vec3 colour = texture(_MainTex, vUv).rgb;
#ifdef _DOF_ENABLED
    colour = mix(colour, texture(_DoFBlur, vUv).rgb, texture(_DoFMask, vUv).r);
#endif
#ifdef _BLOOM_ENABLED
    colour += texture(_BloomTex, vUv).rgb * _BloomIntensity;
#endif
    fragColor = vec4(colour, 1.0);
}
)";

// Without blending the output replaces the target's pixels, alpha included, and without culling
// the facing of the quad does not matter.
Platform::SShaderPass FullScreenPass(std::string fragment)
{
    return {kFullScreenVertex,        std::move(fragment), Platform::EBlendMode::None, false, false,
            Platform::ECullMode::None};
}

// The defines go in front because Keep tests BLUR_ALPHA with #ifdef. The body has no main; each
// pass appends its own.
void RegisterBlur(const char* name, const std::string& defines)
{
    const std::string body = defines + kBlurFragmentBody;
    Platform::CShader::Register(
        {name, {FullScreenPass(body + kBlurDown), FullScreenPass(body + kBlurUp)}, {}});
}
}  // namespace

void CPostProcessShaders::Register()
{
    // A static local is initialised once, even with concurrent first callers, so later calls
    // register nothing.
    static const bool registered = []
    {
        // The last list names the keywords the fragment tests. The blur has none, as its alpha
        // variant is a shader of its own.
        Platform::CShader::Register(
            {kBloomExtract, {FullScreenPass(kBloomExtractFragment)}, {"_USE_SOFT_KNEE"}});
        RegisterBlur(kBlurKawase, "");
        RegisterBlur(kBlurKawaseWithAlpha, "#define BLUR_ALPHA\n");
        // A 256 x 16 strip has size 16: blue 0.5 gives slice 7.5, an even mix of slices 7 and 8.
        // The half texel in u and v samples texel centres, which keeps neighbouring slices from
        // bleeding in.
        Platform::CShader::Register({kLutColorGrading, {FullScreenPass(kLutFragment)}, {}});
        Platform::CShader::Register({kColorCorrectionSimple, {FullScreenPass(kColorMatrixFragment)}, {}});
        // _DOF_ENABLED is also the string CPostProcessFakeDoF returns as its keyword, so it has to
        // change in both places and in the fragment.
        Platform::CShader::Register(
            {kCompose, {FullScreenPass(kComposeFragment)}, {"_BLOOM_ENABLED", "_DOF_ENABLED"}});
        return true;
    }();
    (void)registered;
}

std::unique_ptr<Platform::CMaterial> CPostProcessShaders::MakeMaterial(std::string_view shaderName)
{
    // Registering here lets callers ask for a material without any set-up call.
    Register();
    const Platform::CShader* shader = Platform::CShader::Find(shaderName);
    if (shader == nullptr)
        return nullptr;
    return std::make_unique<Platform::CMaterial>(shader);
}
}  // namespace VelmoEngine
