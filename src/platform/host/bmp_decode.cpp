// The decoder of the host's bitmap files (screen_bitmaps.h), a unit of its own: the print-list
// viewer's drawing module decodes embedded bitmaps with it and needs nothing of the screen.
#include <cstdlib>

#include "platform/host/screen_bitmaps.h"

namespace {

constexpr long long Largest_Side = 16384;
constexpr long long Largest_Picture = 16 << 20;   // pixels: 64 MiB decoded
constexpr std::size_t File_Header = 14;
constexpr std::size_t Info_Header = 40;

std::uint32_t Read_U32(std::span<const unsigned char> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read_U16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

bool Decode_Bmp(std::span<const unsigned char> b, Host_Bitmap& picture) {
    if (b.size() < File_Header + Info_Header || b[0] != 'B' || b[1] != 'M') return false;
    const std::size_t offset = Read_U32(b, 10);
    const std::size_t header = Read_U32(b, 14);
    if (header < Info_Header || header > b.size() - File_Header) return false;
    const long long width = static_cast<std::int32_t>(Read_U32(b, 18));
    const long long signed_height = static_cast<std::int32_t>(Read_U32(b, 22));
    const int bits = Read_U16(b, 28);
    const std::uint32_t compression = Read_U32(b, 30);
    const std::uint32_t colours_used = Read_U32(b, 46);
    const long long height = std::llabs(signed_height);
    if (Read_U16(b, 26) != 1 || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    if (width < 1 || width > Largest_Side || height < 1 || height > Largest_Side) return false;
    if (width * height > Largest_Picture) return false;

    std::vector<std::uint32_t> palette;
    const std::size_t at = File_Header + header;
    if (offset < at) return false;
    if (bits <= 8) {
        const std::size_t entries = colours_used ? colours_used : std::size_t{1} << bits;
        if (entries > (std::size_t{1} << bits) || at + entries * 4 > offset || at + entries * 4 > b.size()) return false;
        for (std::size_t k = 0; k < entries; ++k)
            palette.push_back(static_cast<std::uint32_t>(b[at + 4 * k + 2]) << 16 | b[at + 4 * k + 1] << 8 | b[at + 4 * k]);
    }
    const std::size_t stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
    if (offset > b.size() || stride * static_cast<std::size_t>(height) > b.size() - offset) return false;

    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.assign(static_cast<std::size_t>(width * height), 0);
    for (long long y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * static_cast<std::size_t>(signed_height > 0 ? height - 1 - y : y);
        for (long long x = 0; x < width; ++x) {
            std::uint32_t c = 0;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x * bits);
                const unsigned index = b[row + bit / 8] >> (8 - bits - bit % 8) & ((1u << bits) - 1);
                c = index < palette.size() ? palette[index] : 0;
            } else {
                const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
                c = static_cast<std::uint32_t>(b[at + 2]) << 16 | b[at + 1] << 8 | b[at];
            }
            picture.pixels[static_cast<std::size_t>(y * width + x)] = c;
        }
    }
    return true;
}
