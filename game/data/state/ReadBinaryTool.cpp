/*
 * Turns a design data resource into a grade ladder: the path is built from two DataPath names, the
 * bytes are loaded, unscrambled and deserialized. On failure Load logs the reason and
 * LoadBinaryData_Res adds the path.
 */
#include "data/state/ReadBinaryTool.h"

#include <string>

#include "data/state/EncryptTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

std::optional<DesignGradeData::Ladder> ReadBinaryTool::LoadBinaryData_Res(DataPath folder, DataPath file) {
    const std::string path = std::string(DataPathName(folder)) + "/" + std::string(DataPathName(file));
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        engine::Debug::LogError("ReadBinaryTool: the design data \"" + path + "\" is missing");
        return std::nullopt;
    }
    auto ladder = Load(*bytes);
    if (!ladder) engine::Debug::LogError("ReadBinaryTool: \"" + path + "\" could not be read");
    return ladder;
}

// The caller's buffer is changed, so the same bytes must not be passed in twice.
std::optional<DesignGradeData::Ladder> ReadBinaryTool::Load(std::vector<unsigned char>& bytes) {
    EncryptTool::UnCodeFile(bytes);
    std::string error;
    auto ladder = DesignGradeData::Deserialize(bytes, error);
    if (!ladder) engine::Debug::LogError("ReadBinaryTool: " + error);
    return ladder;
}
