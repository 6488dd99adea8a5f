/*
 * Turns an image into a complete PNG in memory and then writes it to disk in one go. The pixel
 * rows are copied with a filter byte in front of each, deflated as one block and wrapped in chunks
 * that carry their own length and checksum. Each failing step logs and returns false, and the file
 * is opened only once all its bytes are ready.
 */
#include "platform/render3d/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;
constexpr uint8_t kFilterNone = 0;

// Puts the highest byte first, whatever the machine's own order: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // The checksum starts at the type, so this position is taken after the length has gone in.
    const size_t typeStart = out.size();
    // Four characters only: the literal's closing zero is not part of the chunk.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}
}  // namespace

bool WritePng(const SImage& image, const std::filesystem::path& path)
{
    const size_t rowBytes = static_cast<size_t>(image.Width) * 4;
    // The sign tests come first, so a row size worked out from a negative width is never relied
    // on. The last test guarantees that the row copies below stay inside the pixel buffer.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgba.size() != rowBytes * static_cast<size_t>(image.Height))
    {
        CLog::Error(Format("Screenshot: no image to write to {0}", path.string()));
        return false;
    }
    // Each row starts with its filter type.
    std::vector<uint8_t> raw;
    // One extra byte a row for the filter: a 2 x 2 image has 8 pixel bytes a row and gives 18
    // bytes in all.
    raw.reserve((rowBytes + 1) * static_cast<size_t>(image.Height));
    for (int row = 0; row < image.Height; ++row)
    {
        raw.push_back(kFilterNone);
        const auto start = image.Rgba.begin() + static_cast<long>(rowBytes * static_cast<size_t>(row));
        raw.insert(raw.end(), start, start + static_cast<long>(rowBytes));
    }
    // Goes in as the room available, the worst case for this input, and comes back from compress2
    // as the bytes really used.
    uLongf deflatedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> deflated(deflatedSize);
    if (compress2(deflated.data(), &deflatedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK)
    {
        CLog::Error(Format("Screenshot: the pixels of {0} could not be deflated", path.string()));
        return false;
    }
    // Cuts off the unused tail, which would otherwise be counted in the IDAT chunk's length and
    // checksum.
    deflated.resize(deflatedSize);

    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(image.Width));
    PutBigEndian(header, static_cast<uint32_t>(image.Height));
    header.insert(header.end(),
                  {kBitDepth, kColourTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace

    std::vector<uint8_t> file(kSignature.begin(), kSignature.end());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", deflated);
    PutChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    // Tested after the close, because buffered bytes may reach the disk only then; a failed open,
    // write or flush all show up here.
    if (!out)
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        CLog::Error(Format("Screenshot: {0} could not be written", path.string()));
        return false;
    }
    return true;
}
}  // namespace Platform
