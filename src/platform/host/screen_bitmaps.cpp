#include "platform/host/screen_bitmaps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/host/host_input.h"
#include "platform/host/host_library.h"
#include "platform/host/host_trace.h"
#include "platform/host/screen_fonts.h"
#include "platform/host/screen_raster.h"
#include "platform/host/screen_surface.h"

namespace {

constexpr int Transparent_Operation = 201;
constexpr std::size_t Cache_Limit = 32;
constexpr std::uint32_t Placeholder_Fill = 0xE0E0E0;
constexpr std::uint32_t Placeholder_Frame = 0x808080;
constexpr int Placeholder_Font = 0x1002;

struct Cached_Bitmap {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool readable = false;
    Host_Bitmap picture;
};

std::map<std::string, Cached_Bitmap> cache;
std::set<std::string> traced;

// The decoded picture of a bitmap name, or null when it cannot be drawn (traced once per name).
const Host_Bitmap* Load(const char* name) {
    const std::string shown = name ? name : "";
    const std::string path = Resolve_Bitmap_Path(name);
    std::error_code ec;
    if (path.empty()) {
        if (traced.insert(shown).second) Host_Trace("Bitmap nicht gefunden: " + shown);
        return nullptr;
    }
    std::error_code time_ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, time_ec);
    auto it = cache.find(path);
    if (ec || time_ec || it == cache.end() || it->second.size != size || it->second.time != time) {
        if (cache.size() >= Cache_Limit) cache.clear();
        Cached_Bitmap entry{size, time, false, {}};
        std::string bytes;
        entry.readable = Host_Read_File(path, bytes) &&
                         Decode_Bmp({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, entry.picture);
        it = cache.insert_or_assign(path, std::move(entry)).first;
    }
    if (!it->second.readable) {
        if (traced.insert(shown).second) Host_Trace("Bitmap nicht lesbar: " + path);
        return nullptr;
    }
    return &it->second.picture;
}

// A framed light-grey box with the name in it, clipped to the box.
void Draw_Placeholder(const char* name, const Screen_Rect& target) {
    const Screen_Rect area = Intersect(target, Screen_Clip());
    if (area.empty()) return;
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x) {
            const bool edge = x == target.x1 || x == target.x2 || y == target.y1 || y == target.y2;
            Screen_Write(x, y, edge ? Placeholder_Frame : Placeholder_Fill);
        }
    if (!name) return;
    const Screen_Rect before = Screen_Set_Clip({area.x1, area.y1, std::min(area.x2, target.x2 - 1), std::min(area.y2, target.y2 - 1)});
    const int colour = pxQFgc();
    pxFgc(0x000000);
    Pop_RFont(Placeholder_Font);
    Text_Extent cell{};
    pxQTxX(name, 1, 0, 0, &cell);   // the cell's top row relative to the baseline
    pxText(target.x1 + 2, target.y1 + 2 - cell.top, name, static_cast<int>(std::string(name).size()));
    Push_RFont();
    pxFgc(colour);
    Screen_Set_Clip(before);
}

// Copies the source rectangle of the picture into the target, nearest pixel, inside the clip.
void Blit(const Host_Bitmap& p, long long sx1, long long sy1, long long sx2, long long sy2, const Screen_Rect& target,
          bool keyed, std::uint32_t key) {
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    const __int128 sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
    const __int128 tw = static_cast<long long>(target.x2) - target.x1 + 1, th = static_cast<long long>(target.y2) - target.y1 + 1;
    const Screen_Rect area = Intersect(target, Screen_Clip());
    if (area.empty()) return;
    // The source column of each target column, once for all rows. The source column grows with the
    // target column, so the columns whose source lies in the picture are one run, first to last.
    std::vector<long long> columns;
    long long first = area.x2 + 1, last = area.x1 - 1;
    for (long long x = area.x1; x <= area.x2; ++x) {
        const long long sx = sx1 + static_cast<long long>((x - target.x1) * sw / tw);
        columns.push_back(sx);
        if (sx < 0 || sx >= p.width) continue;
        first = std::min(first, x);
        last = x;
    }
    if (first > last) return;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(last - first + 1));
    for (int y = area.y1; y <= area.y2; ++y) {
        const long long sy = sy1 + static_cast<long long>((static_cast<long long>(y) - target.y1) * sh / th);
        if (sy < 0 || sy >= p.height) continue;
        const std::uint32_t* source = &p.pixels[static_cast<std::size_t>(sy * p.width)];
        for (long long x = first; x <= last; ++x)
            row[static_cast<std::size_t>(x - first)] = source[columns[static_cast<std::size_t>(x - area.x1)]];
        Screen_Write_Row(static_cast<int>(first), y, row, keyed ? &key : nullptr);
    }
}

bool Keyed(int operation, int red, int green, int blue) {
    return operation == Transparent_Operation && red >= 0 && green >= 0 && blue >= 0;
}

std::uint32_t Key(int red, int green, int blue) {
    return static_cast<std::uint32_t>(Nearest_RGB_Color(red, green, blue));
}

}  // namespace

namespace {

bool Same_Name_Ignoring_Case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The file under the folder whose relative path matches without regard to case, component by
// component (the names were written for a file system that ignores case); empty when none does.
// An exact match of a component is taken before any other.
std::string Find_Ignoring_Case(const std::filesystem::path& folder, const std::string& relative) {
    std::error_code ec;
    std::filesystem::path at = folder;
    for (const auto& part : std::filesystem::path(relative)) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (std::filesystem::exists(at / part, ec)) {
            at /= part;
            continue;
        }
        std::filesystem::path found;
        for (std::filesystem::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
            if (Same_Name_Ignoring_Case(it->path().filename().string(), name)) {
                found = it->path();
                break;
            }
        if (found.empty()) return {};
        at = found;
    }
    return std::filesystem::is_regular_file(at, ec) ? at.string() : std::string{};
}

}  // namespace

void Reset_Screen_Bitmap_State() {
    cache.clear();
    traced.clear();
}

std::string Resolve_Bitmap_Path(const char* name) {
    if (!name || !*name) return {};
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::error_code ec;
    if (relative.front() == '/') return std::filesystem::is_regular_file(relative, ec) ? relative : std::string{};
    const char* exec = std::getenv("EXEC");
    const char* data = std::getenv("DATA");
    for (const std::string& folder : {exec ? std::string(exec) + "/Talvo-EC301" : std::string{}, data ? std::string(data) : std::string{}}) {
        if (folder.empty()) continue;
        const std::string path = folder + "/" + relative;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    for (const std::string& folder : {exec ? std::string(exec) + "/Talvo-EC301" : std::string{}, data ? std::string(data) : std::string{}}) {
        if (folder.empty() || !std::filesystem::is_directory(folder, ec)) continue;
        if (std::string path = Find_Ignoring_Case(folder, relative); !path.empty()) return path;
    }
    return {};
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int operation, int, int red, int green,
                          int blue) {
    const Screen_Rect target = Normalised(x1, y1, x2, y2);
    if (Screen_Clip().empty()) return;
    const Host_Bitmap* p = Load(file);
    if (!p) return Draw_Placeholder(file, target);
    Blit(*p, 0, 0, p->width - 1, p->height - 1, target, Keyed(operation, red, green, blue), Key(red, green, blue));
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                 int y2, int operation, int, int red, int green, int blue) {
    const Screen_Rect target = Normalised(x1, y1, x2, y2);
    if (Screen_Clip().empty()) return;
    const Host_Bitmap* p = Load(file);
    if (!p) return Draw_Placeholder(file, target);
    const long long far_x = sx2 < 0 ? static_cast<long long>(sx1) + (static_cast<long long>(target.x2) - target.x1) : sx2;
    const long long far_y = sy2 < 0 ? static_cast<long long>(sy1) + (static_cast<long long>(target.y2) - target.y1) : sy2;
    Blit(*p, sx1, sy1, far_x, far_y, target, Keyed(operation, red, green, blue), Key(red, green, blue));
}

void Draw_RPC_File(const char* file, int a, int b) {
    if (Host_Tracing())
        Host_Trace_Line("rpc file " + Trace_Text(file ? file : "") + " " + std::to_string(a) + " " + std::to_string(b));
    const Screen_Rect clip = Screen_Clip();
    if (!clip.empty()) Draw_Placeholder(file, clip);
}

void pxDrawDIB(const char* file, int x, int y) {
    if (Screen_Clip().empty()) return;
    const Host_Bitmap* p = Load(file);
    if (!p) return Draw_Placeholder(file, {x, y, x + 99, y + 29});
    const long long x2 = static_cast<long long>(x) + p->width - 1, y2 = static_cast<long long>(y) + p->height - 1;
    if (x2 > INT32_MAX || y2 > INT32_MAX) return;
    Blit(*p, 0, 0, p->width - 1, p->height - 1, {x, y, static_cast<int>(x2), static_cast<int>(y2)}, false, 0);
}
