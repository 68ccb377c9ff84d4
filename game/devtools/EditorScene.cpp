/*
 * Holds one shared, writable level name that starts as "1001".
 */
#include "devtools/EditorScene.h"

std::string& EditorScene::LastLevelName() {
    static std::string name = "1001";
    return name;
}
