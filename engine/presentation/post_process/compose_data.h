#pragma once

#include <optional>

namespace Platform
{
class CRenderTexture;
class CTexture;
}  // namespace Platform

namespace VelmoEngine
{
// One input an effect hands to the composer: a render texture, a plain texture or a float under a
// shader property id.
struct SComposeData
{
    int propertyHash = 0;
    Platform::CRenderTexture* renderTexture = nullptr;
    const Platform::CTexture* texture2D = nullptr;
    std::optional<float> floatVal;

    SComposeData() = default;
    SComposeData(int hash, Platform::CRenderTexture* texture) : propertyHash(hash), renderTexture(texture) {}
    SComposeData(int hash, const Platform::CTexture* texture) : propertyHash(hash), texture2D(texture) {}
    SComposeData(int hash, float value) : propertyHash(hash), floatVal(value) {}
};
}  // namespace VelmoEngine
