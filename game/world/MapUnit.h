#pragma once
#include "engine/scene/ComponentDecl.h"
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/MonoBehaviour.h"
#include "world/MapUnitType.h"

// Something on or beside the road that the riders meet, built from one
// element entry of a track document. The map builds every unit when the
// track loads, enters it when the player comes near and frees it after.
class MapUnit : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MapUnit>& d);
    bool isRunning = false;

    virtual MapUnitType type() const = 0;
    virtual std::string resPathPrefix() const = 0;
    // The z the map compares with the player's z to free the unit.
    virtual float refz() const;
    virtual void Enter();
    // Reads the unit's element entry; false (logged) when a key the kind
    // requires is missing or of the wrong number kind.
    virtual bool Serialize(const engine::Json& jsonData);
    virtual engine::Json ToJson() const;

    // Strict reads of element numbers: a real where a real is required and an
    // integer where an integer is required. A missing optional key keeps `out`.
    static bool ReadReal(const engine::Json& data, const char* key, float& out, bool required = true);
    static bool ReadInt(const engine::Json& data, const char* key, int& out);
    // A float as the document's real (widened, so it reads back the same).
    static engine::Json Real(float value) { return engine::Json(static_cast<double>(value)); }
    // Whole degrees, halves to the even neighbour.
    static int RoundDegrees(float degrees);

protected:
    // "path", "px", "pz", "py" as most kinds write them.
    engine::Json BaseJson() const;
    // "px", "py" (optional, 0) and "pz".
    bool ReadPosition(const engine::Json& data, bool yRequired);
    bool ReadEuler(const engine::Json& data, bool xAndZ);
};
