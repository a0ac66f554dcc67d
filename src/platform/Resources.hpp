// Resources by path ("GameData", "LevelDatas/<name>", "CSV/…", "Item/m06_100yen_pop", "Sound/set"),
// searched under several roots in turn and cached. An image is one interned object per path.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec.hpp"

class Image {
public:
    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }
    Vec2 pivot() const { return pivot_; }           // 0…1 from the left and from the bottom
    Vec2 nativeSize() const { return nativeSize_; }  // pixels

    // Slot for the renderer's texture of this image.
    mutable void* texture = nullptr;

private:
    friend class Resources;
    std::string path_;
    std::filesystem::path file_;
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 nativeSize_;
};

enum class ResourceKind { Data, Text, Image, Sound };

// Where the game files the data, text and sound paths that start with `prefix`: "LevelDatas/" under
// "levels/". A prefix without a trailing slash stands for that one whole path ("GameData" is "gamedata").
struct ResourceAlias {
    std::string prefix;
    std::string folder;
};

// The largest width or height an image may have.
constexpr int kMaxImageSide = 8192;

class Resources {
public:
    // The built-in roots: generated art and sound, then the authored assets.
    static Resources& Get();

    // Adds a root searched before the existing ones (`--resources DIR`).
    void AddRootFront(std::filesystem::path root);
    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // The game's folders for path prefixes, this run's own (the game sets them as its run starts); data,
    // text and sound paths without one sit under the roots as they are (images always sit under "art/").
    void SetAliases(std::vector<ResourceAlias> aliases);

    // The file behind a resource path, or nothing.
    std::optional<std::filesystem::path> Find(std::string_view path, ResourceKind kind) const;
    bool Exists(std::string_view path, ResourceKind kind) const { return Find(path, kind).has_value(); }
    // Text of a data (.json) or text (.csv/.txt) resource, cached.
    std::optional<std::string> LoadText(std::string_view path, ResourceKind kind);
    // The interned image of a path; nullptr (logged once per path) when there is none.
    const Image* LoadImage(std::string_view path);
    // Forgets cached texts (images stay interned).
    void ClearTextCache() { texts_.clear(); }

private:
    friend class RunState;  // one per run
    Resources();
    std::string Mapped(std::string_view path) const;
    std::vector<std::filesystem::path> roots_;
    std::vector<ResourceAlias> aliases_;
    std::map<std::string, std::unique_ptr<Image>, std::less<>> images_;
    std::map<std::string, std::optional<std::string>, std::less<>> texts_;
};
