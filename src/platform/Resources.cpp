// Resource lookup by path under the resource roots, with caches.
#include "platform/Resources.hpp"

#include "platform/RunState.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Log.hpp"

namespace {

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::filesystem::path& file, Vec2& size) {
    // The 24 bytes read cover the 8-byte signature, the length and type of the first chunk, then
    // width at 16 and height at 20. A shorter file fails the read and is refused.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return false;
    // Big-endian: bytes 0, 0, 2, 208 give 2 * 256 + 208 = 720. Widening to uint32_t first keeps a
    // top byte of 128 or more from overflowing a signed int in the shift.
    auto be32 = [&](int at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return true;
}

// The pivot sidecar written by the art build next to the PNG: "X Y".
Vec2 ReadPivot(const std::filesystem::path& png) {
    std::filesystem::path sidecar = png;
    sidecar.replace_extension(".pivot");
    std::ifstream in(sidecar);
    float x, y;
    // A missing or malformed sidecar is no error: the pivot falls back to the centre.
    if (in >> x >> y) return {x, y};
    return {0.5f, 0.5f};
}

// A resource path names a file below a root: no absolute paths, no ".." segments.
bool IsInsideRoots(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    size_t start = 0;
    // Runs to start == size so that the segment after a trailing slash is looked at too. Only a
    // whole segment ".." is refused; a name such as "a..b" passes.
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

Resources& Resources::Get() { return RunState::Current().resources(); }

Resources::Resources() {
    // Order is priority: Find takes the first root that has the file, so generated files win over
    // authored ones.
    roots_.emplace_back(GAME_GENERATED_DIR);
    roots_.emplace_back(GAME_ASSET_DIR);
}

void Resources::AddRootFront(std::filesystem::path root) {
    roots_.insert(roots_.begin(), std::move(root));
    // Cached texts, misses included, may resolve differently now. Images stay, as callers hold raw
    // pointers to them.
    texts_.clear();
}

void Resources::SetAliases(std::vector<ResourceAlias> aliases) {
    aliases_ = std::move(aliases);
    // Cache keys use the path before mapping, so an old entry could answer with the file of an old
    // alias.
    texts_.clear();
}

std::string Resources::Mapped(std::string_view path) const {
    // The first matching alias wins, so list order matters. With "LevelDatas/" to "levels/",
    // "LevelDatas/a" becomes "levels/a"; a whole-path alias "GameData" leaves "GameData2" alone.
    for (const ResourceAlias& alias : aliases_) {
        const bool whole = alias.prefix.empty() || alias.prefix.back() != '/';
        if (whole ? path == alias.prefix : path.substr(0, alias.prefix.size()) == alias.prefix)
            return alias.folder + std::string(path.substr(alias.prefix.size()));
    }
    return std::string(path);
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, ResourceKind kind) const {
    if (!IsInsideRoots(path)) {
        Log::Error("resource path \"" + std::string(path) + "\" leaves the resource roots; refused");
        return std::nullopt;
    }
    std::vector<std::string> candidates;
    switch (kind) {
        case ResourceKind::Data: candidates = {Mapped(path) + ".json"}; break;
        case ResourceKind::Text: candidates = {Mapped(path) + ".csv", Mapped(path) + ".txt"}; break;
        case ResourceKind::Image: candidates = {"art/" + std::string(path) + ".png"}; break;
        case ResourceKind::Sound: candidates = {Mapped(path) + ".wav", Mapped(path) + ".ogg"}; break;
    }
    std::error_code ec;
    // Roots are the outer loop: a .txt in an earlier root beats a .csv in a later one. The
    // error_code overload turns a file system error into "not here" instead of an exception.
    for (const auto& root : roots_)
        for (const auto& c : candidates) {
            auto file = root / c;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, ResourceKind kind) {
    // The kind is part of the key because one path names different files per kind, .json for Data
    // and .csv or .txt for Text.
    const std::string key = std::to_string(static_cast<int>(kind)) + ":" + std::string(path);
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    std::optional<std::string> text;
    if (auto file = Find(path, kind)) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in || in.eof()) text = buffer.str();
    }
    // A miss is stored as well, so a file added later stays unseen until the cache is cleared.
    texts_[key] = text;
    return text;
}

const Image* Resources::LoadImage(std::string_view path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second.get();
    std::unique_ptr<Image> image;
    if (auto file = Find(path, ResourceKind::Image)) {
        image = std::make_unique<Image>();
        image->path_ = std::string(path);
        image->file_ = *file;
        if (!PngSize(*file, image->nativeSize_)) {
            Log::Error("image " + file->string() + " is not a PNG file");
            image.reset();
        } else if (image->nativeSize_.x > kMaxImageSide || image->nativeSize_.y > kMaxImageSide) {
            // Its pixels would take gigabytes; no art of the game comes near this.
            Log::Error("image " + file->string() + " is " + std::to_string(static_cast<long long>(image->nativeSize_.x)) +
                       " x " + std::to_string(static_cast<long long>(image->nativeSize_.y)) + " pixels, more than " +
                       std::to_string(kMaxImageSide) + " on a side; refused");
            image.reset();
        } else {
            image->pivot_ = ReadPivot(*file);
        }
    } else {
        Log::Error("no image \"" + std::string(path) + "\" in any resource root");
    }
    const Image* raw = image.get();
    // A failed load is interned as null, which is why its error is logged once and later calls
    // return nullptr at once.
    images_.emplace(std::string(path), std::move(image));
    return raw;
}
