#pragma once
#include "hud/GameWorldDeadPanel.h"

// The continue offer after a death in a star-war run: the normal panel
// without the coin line, with the new-year ad tags. It shares the free
// first continue with the normal panel.
class GameWorldStarWarDeadPanel : public GameWorldDeadPanel {
public:
    static void Declare(engine::ComponentDecl<GameWorldStarWarDeadPanel>& d) {
        d.Name("GameWorldStarWarDeadPanel").Base<GameWorldDeadPanel>();
    }

    static void Create(engine::Transform* parent, Callback continueCallback, Callback trackCallback);

    GameManager::eAdsTag interAdTag() const override { return GameManager::eAdsTag::inter_newyear_end; }
    GameManager::eAdsTag continueAdTag() const override { return GameManager::eAdsTag::reward_newyear_continue; }
};
