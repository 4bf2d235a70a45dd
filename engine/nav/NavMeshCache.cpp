/*
 * Saves a scene's built tile layers to one binary file and loads them back. Write packs the layers
 * into a payload, puts a header with input hash, sizes and checksum in front, and renames the
 * finished file into place. Read walks the same fields in the same order and gives up at the first
 * that does not fit. Both go through Put and Get, which fix the byte order.
 */
#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"

namespace Engine {

namespace {

// 36 bytes. Read uses the matching offsets as plain numbers (hash at 8, count at 16, payload size
// at 20, checksum at 28), so a field added in Write shifts them too.
constexpr size_t HeaderSize = 4 + 4 + 8 + 4 + 8 + 8;

uint64_t Fnv(const unsigned char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

template <class T>
void Put(std::vector<unsigned char>& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<unsigned char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xff));
}

// Does no bounds check: the caller must know that sizeof(T) bytes remain at p.
template <class T>
T Get(const unsigned char* p) {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return static_cast<T>(v);
}

}  // namespace

// On every result but Loaded, blobs comes back empty. The reason is set for Stale and Invalid and
// left untouched for Missing.
NavMeshCache::Result NavMeshCache::Read(const std::string& path, uint64_t hash, const NavGrid& grid,
                                        std::vector<NavTileBuilder::Blob>& blobs, std::string& reason) {
    blobs.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Result::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) return reason = "unreadable", Result::Invalid;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < HeaderSize) return reason = "shorter than its header", Result::Invalid;
    const unsigned char* p = bytes.data();
    if (Get<uint32_t>(p) != Magic) return reason = "not a navigation cache", Result::Invalid;
    if (Get<uint32_t>(p + 4) != Version) return reason = "old format version", Result::Invalid;
    if (Get<uint64_t>(p + 8) != hash) return reason = "built from other input", Result::Stale;
    const uint32_t count = Get<uint32_t>(p + 16);
    const uint64_t payload = Get<uint64_t>(p + 20);
    const uint64_t checksum = Get<uint64_t>(p + 28);
    // Cannot wrap below zero, since files shorter than the header have already been turned away.
    if (payload != bytes.size() - HeaderSize) return reason = "size does not match its header", Result::Invalid;
    if (Fnv(p + HeaderSize, payload) != checksum) return reason = "checksum mismatch", Result::Invalid;
    size_t at = HeaderSize;
    for (uint32_t i = 0; i < count; ++i) {
        // Comparing against the bytes left, not at + size, keeps a huge size from overflowing the
        // sum. A lone 10-byte layer moves at from 36 to 40, then to 50, the file's end.
        if (bytes.size() - at < 4) return blobs.clear(), reason = "truncated layer table", Result::Invalid;
        const uint32_t size = Get<uint32_t>(p + at);
        at += 4;
        if (bytes.size() - at < size) return blobs.clear(), reason = "truncated layer", Result::Invalid;
        blobs.emplace_back(p + at, p + at + size);
        at += size;
        if (!NavMeshData::ValidLayerBlob(blobs.back(), grid, reason)) return blobs.clear(), Result::Invalid;
    }
    // The checksum covers the payload but not the header, so a layer count that is too low is
    // caught here.
    if (at != bytes.size()) return blobs.clear(), reason = "trailing bytes", Result::Invalid;
    return Result::Loaded;
}

bool NavMeshCache::Write(const std::string& path, uint64_t hash, const std::vector<NavTileBuilder::Blob>& blobs) {
    std::vector<unsigned char> payload;
    for (const auto& b : blobs) {
        Put<uint32_t>(payload, static_cast<uint32_t>(b.size()));
        payload.insert(payload.end(), b.begin(), b.end());
    }
    std::vector<unsigned char> out;
    out.reserve(HeaderSize + payload.size());
    Put<uint32_t>(out, Magic);
    Put<uint32_t>(out, Version);
    Put<uint64_t>(out, hash);
    Put<uint32_t>(out, static_cast<uint32_t>(blobs.size()));
    Put<uint64_t>(out, payload.size());
    Put<uint64_t>(out, Fnv(payload.data(), payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());

    std::error_code ec;
    std::filesystem::path target(path);
    // An error here is not checked: if the directory is missing, opening the temporary file fails
    // and is reported below.
    std::filesystem::create_directories(target.parent_path(), ec);
    // Per process, so two runs writing the same scene at once never mix their bytes.
    const std::string temp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!f) {
            Log::Warning("Navigation mesh cache '" + path + "' could not be written");
            return false;
        }
    }
    // The inner scope has closed the stream by now, so all bytes are flushed before the file takes
    // its final name.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Warning("Navigation mesh cache '" + path + "' could not be written: " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace Engine
