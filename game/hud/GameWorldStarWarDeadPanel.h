#pragma once
#include "hud/GameWorldDeadPanel.h"

// The continue offer after a death in a star-war run (no coins to show).
class GameWorldStarWarDeadPanel : public GameWorldDeadPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldStarWarDeadPanel>& d) {
        d.Name("GameWorldStarWarDeadPanel").Base<GameWorldDeadPanel>();
    }

    static void Create(engine::Transform* parent, Callback continueCallback, Callback trackCallback);
};
