/*
 * Holds the table that maps an asset type to its file extensions and load function, and fills in
 * the text and JSON types when the table is first used. Further types are added through Register
 * on the same instance. The two loaders here return null for a file they cannot read.
 */
#include "engine/scene/AssetLoaders.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {

AssetLoaders& AssetLoaders::Instance() {
    static AssetLoaders loaders = [] {
        AssetLoaders l;
        l.Register<TextAsset>({".txt", ".json", ".bytes", ".csv"},
                              [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                                  auto text = AssetPaths::ReadText(file);
                                  if (!text) return nullptr;
                                  auto a = std::make_shared<TextAsset>();
                                  // The name is the file name without folder or extension:
                                  // levels/one.json gives "one".
                                  a->name = file.stem().string();
                                  a->path = path;
                                  a->text = std::move(*text);
                                  return a;
                              });
        // Both types claim .json; the requested type, not the extension, decides which loader Find
        // returns.
        l.Register<JsonAsset>({".json", ".asset"},
                              [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                                  auto text = AssetPaths::ReadText(file);
                                  if (!text) return nullptr;
                                  auto a = std::make_shared<JsonAsset>();
                                  a->name = file.stem().string();
                                  a->path = path;
                                  try {
                                      a->data = Json::parse(*text);
                                  } catch (const std::exception& e) {
                                      Debug::LogError("Settings asset \"" + path + "\" is not valid JSON: " + e.what());
                                      // A parse error gives no asset at all, so callers never
                                      // receive one left half filled.
                                      return nullptr;
                                  }
                                  return a;
                              });
        return l;
    }();
    return loaders;
}

const AssetLoaders::Entry* AssetLoaders::Find(std::type_index type) const {
    // Matches the exact registered type, not a base class. The pointer stays valid when other
    // types are registered later.
    auto it = entries_.find(type);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
