// The riders of the map: joining, leaving and ranking.
#include <algorithm>

#include "engine/scene/Transform.h"
#include "world/GameWorldMap.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"

// Links host and AI riders whichever comes first: an AI added later takes the current mHost, which
// may still be null, and a host added later is handed to the AIs already listed. A null player is
// ignored.
void GameWorldMap::AddPlayer(Motorcycle* player) {
    if (!player) return;
    if (auto* ai = dynamic_cast<MotorcycleAI*>(player)) {
        ai->host = mHost;
        ai->onBeAttacked.Add(this, &GameWorldMap::OnAIBeAttacked);
    } else if (auto* hostMoto = dynamic_cast<MotorcycleHost*>(player)) {
        mHost = hostMoto;
        mHostTrans = player->transform();
        for (const auto& p : mPlayers)
            if (auto* other = dynamic_cast<MotorcycleAI*>(p.get())) other->host = hostMoto;
    }
    mPlayers.emplace_back(player);
}

// Forgets the host and its transform when that rider leaves, then drops its entry together with
// entries whose rider is gone. Ranks are renumbered in the present list order without comparing
// positions again.
void GameWorldMap::RemovePlayer(Motorcycle* player) {
    if (!player) return;
    if (mHost.get() && static_cast<Motorcycle*>(mHost.get()) == player) {
        mHost = nullptr;
        mHostTrans = nullptr;
    }
    std::erase_if(mPlayers, [player](const engine::Ref<Motorcycle>& p) { return !p || p.get() == player; });
    // Those behind a rider that left move up a place at once.
    for (size_t i = 0; i < mPlayers.size(); ++i) mPlayers[i]->rank = static_cast<int>(i);
}

void GameWorldMap::SortPlayerRank() {
    std::erase_if(mPlayers, [](const engine::Ref<Motorcycle>& p) { return !p; });
    // Larger world z sorts first, so riders at z 120, 300 and 80 get ranks 1, 0 and 2. The
    // comparator dereferences both entries, which is why empty ones are erased beforehand.
    std::sort(mPlayers.begin(), mPlayers.end(), [](const engine::Ref<Motorcycle>& a, const engine::Ref<Motorcycle>& b) {
        return a->transform()->position().z > b->transform()->position().z;
    });
    for (size_t i = 0; i < mPlayers.size(); ++i) mPlayers[i]->rank = static_cast<int>(i);
}

void GameWorldMap::PlayPlayers(bool play) {
    // A rider's Play or Stop may destroy or add riders; walk a copy.
    const std::vector<engine::Ref<Motorcycle>> riders = mPlayers;
    for (const auto& p : riders) {
        // A copied reference may have become empty because an earlier rider's call destroyed it.
        if (!p) continue;
        if (play)
            p->Play();
        else
            p->Stop();
    }
}

void GameWorldMap::OnAIBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int combo) {
    onAIBeAttacked.Invoke(sender, aggressor, combo);
}
