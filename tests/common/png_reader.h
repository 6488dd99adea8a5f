#pragma once

#include <filesystem>
#include <optional>

#include "platform/render3d/image.h"

namespace PexoraTest
{
// Reads an 8-bit RGBA PNG whose rows are unfiltered, as the game's screenshots are; none for
// anything else.
std::optional<Platform::SImage> ReadPng(const std::filesystem::path& path);

// How many different colours the image holds, up to `limit`.
size_t CountColours(const Platform::SImage& image, size_t limit = 64);
}  // namespace PexoraTest
