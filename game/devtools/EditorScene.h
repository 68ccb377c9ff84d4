#pragma once
#include <string>

#include "framework/SceneBase.h"

// The map-segment editor's scene. It remembers the level being edited, which
// the track writer names in its messages.
class EditorScene : public SceneBase {
public:
    Page page() const override { return Page::EditorScene; }

    static std::string& LastLevelName();
};
