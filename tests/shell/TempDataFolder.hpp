// A test's own data folder and settings store, installed for its lifetime and removed afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/DataFolder.hpp"
#include "platform/SettingsStore.hpp"

class TempDataFolder {
public:
    TempDataFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "slip-away-shell-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
        DataFolder::SetPath(path_);
        store_ = SettingsStore::OpenInMemory();
        // Only a raw pointer is handed over; this object keeps ownership.
        SettingsStore::SetCurrent(store_.get());
    }
    ~TempDataFolder() {
        // The pointer is withdrawn before the store is destroyed with the members.
        SettingsStore::SetCurrent(nullptr);
        DataFolder::SetFailBeforeRenameForTests(false);
        DataFolder::SetPath({});
        std::error_code ec;
        // The error_code form does not throw for file system errors, which matters in a
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder twice.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    SettingsStore& store() { return *store_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<SettingsStore> store_;
};
