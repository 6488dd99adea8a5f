#pragma once

#include <memory>
#include <string_view>

namespace Platform
{
class CMaterial;
}

namespace VelmoEngine
{
// The GLSL behind the post-process shader names: "Hidden/VelmoEngine/BloomExtract",
// "Hidden/VelmoEngine/BlurKawase", "Hidden/VelmoEngine/BlurKawaseWithAlpha",
// "Hidden/VelmoEngine/LUTColorGrading", "Hidden/VelmoGames/ColorCorrectionSimple" and
// "Hidden/VelmoGames/Compose".
class CPostProcessShaders
{
public:
    static constexpr const char* kBloomExtract = "Hidden/VelmoEngine/BloomExtract";
    static constexpr const char* kBlurKawase = "Hidden/VelmoEngine/BlurKawase";
    static constexpr const char* kBlurKawaseWithAlpha = "Hidden/VelmoEngine/BlurKawaseWithAlpha";
    static constexpr const char* kLutColorGrading = "Hidden/VelmoEngine/LUTColorGrading";
    static constexpr const char* kColorCorrectionSimple = "Hidden/VelmoGames/ColorCorrectionSimple";
    static constexpr const char* kCompose = "Hidden/VelmoGames/Compose";

    // Registers them with the platform's shaders once.
    static void Register();
    // A material of the named shader, found by name; null (the lookup logs) when it is not known.
    static std::unique_ptr<Platform::CMaterial> MakeMaterial(std::string_view shaderName);
};
}  // namespace VelmoEngine
