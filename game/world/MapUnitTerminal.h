#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// The finish line; the map takes the finish distance from it. Its banner
// shows the finish texture of the player's language.
class MapUnitTerminal : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitTerminal>& d);
    bool needLocalize = true;
    MapUnitType type() const override { return MapUnitType::Terminal; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Terminal/"; }
    // Reads the entry, then starts loading the localised banner texture.
    bool Serialize(const engine::Json& jsonData) override;

    // The text naming the banner texture.
    static constexpr const char* kFinishTextureText = "@110001";

private:
    void LoadFinishTexture();
};
