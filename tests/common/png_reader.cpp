/*
 * Decodes a narrow kind of PNG so that tests can check saved pictures. ReadPng walks the chunks,
 * checks each checksum, joins the compressed data, inflates it and strips the filter bytes.
 * CountColours then tells a blank picture from a drawn one.
 */
#include "tests/common/png_reader.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace PexoraTest
{
namespace
{
uint32_t BigEndian(const uint8_t* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}
}  // namespace

std::optional<Platform::SImage> ReadPng(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0)
        return std::nullopt;
    Platform::SImage image;
    std::vector<uint8_t> deflated;
    // A chunk takes 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum. The first
    // starts at 8, after the signature.
    for (size_t at = 8; at + 12 <= file.size();)
    {
        const uint32_t length = BigEndian(&file[at]);
        if (at + 12 + length > file.size())
            return std::nullopt;
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from the type on.
        const uLong crc = crc32(0L, &file[at + 4], length + 4);
        if (crc != BigEndian(data + length))
            return std::nullopt;
        if (type == "IHDR")
        {
            image.Width = static_cast<int>(BigEndian(data));
            image.Height = static_cast<int>(BigEndian(data + 4));
            // Bit depth 8 and colour type 6, which is RGBA.
            if (data[8] != 8 || data[9] != 6)
                return std::nullopt;
        }
        else if (type == "IDAT")
            deflated.insert(deflated.end(), data, data + length);
        at += 12 + length;
    }
    const size_t rowBytes = static_cast<size_t>(image.Width) * 4;
    // Each row has one filter byte before its pixels: 64 by 48 gives 256 bytes a row and 257 * 48
    // = 12336 in all.
    std::vector<uint8_t> raw((rowBytes + 1) * static_cast<size_t>(image.Height));
    uLongf rawSize = raw.size();
    if (image.Width <= 0 || uncompress(raw.data(), &rawSize, deflated.data(), deflated.size()) != Z_OK ||
        rawSize != raw.size())
        return std::nullopt;
    for (int row = 0; row < image.Height; ++row)
    {
        const auto start = raw.begin() + static_cast<long>((rowBytes + 1) * static_cast<size_t>(row));
        if (*start != 0)
            return std::nullopt;
        image.Rgba.insert(image.Rgba.end(), start + 1, start + 1 + static_cast<long>(rowBytes));
    }
    return image;
}

size_t CountColours(const Platform::SImage& image, size_t limit)
{
    std::set<uint32_t> colours;
    // Stops once the limit is reached, so a result equal to the limit means at least that many.
    for (size_t i = 0; i + 3 < image.Rgba.size() && colours.size() < limit; i += 4)
        colours.insert(BigEndian(&image.Rgba[i]));
    return colours.size();
}
}  // namespace PexoraTest
