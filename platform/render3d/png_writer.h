#pragma once

#include <filesystem>

#include "platform/render3d/image.h"

namespace Platform
{
// Writes an image as an 8-bit RGBA PNG file, its pixel rows deflated by zlib. False (logged) when the
// image is empty or the file cannot be written; a file written halfway is removed.
bool WritePng(const SImage& image, const std::filesystem::path& path);
}  // namespace Platform
