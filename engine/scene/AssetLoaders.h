#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// How each asset type is read from disk. Areas register their types
// (sprites, audio clips...) at start-up; core registers texts and JSON.
class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;
    struct Entry {
        std::vector<std::string> extensions;
        Loader load;
    };
    static AssetLoaders& Instance();

    template <class T>
    void Register(std::vector<std::string> extensions, Loader load) {
        entries_[std::type_index(typeid(T))] = Entry{std::move(extensions), std::move(load)};
    }
    const Entry* Find(std::type_index type) const;

private:
    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
