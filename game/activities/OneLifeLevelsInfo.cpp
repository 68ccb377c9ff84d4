/*
 * Draws the level strip around the challenge's current level and marks the node where the player
 * died. Awake fixes current_ once, then spreads, colours and scales the nodes by their place
 * relative to it. MarkDeath relies on that stored index, stops the endless pulse and moves the
 * mark onto the node.
 */
#include "activities/OneLifeLevelsInfo.h"

#include <algorithm>

#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"

OneLifeLevelsInfo::NodeLook OneLifeLevelsInfo::LookOf(int node, int current) {
    if (node < current) return NodeLook::passed;
    return node == current ? NodeLook::current : NodeLook::ahead;
}

// The push is 8 divided by the distance in whole numbers: 8, 4, 2, 2, then 1 for distances 5 to 8.
// With current 4, node 5 moves +8 and node 1 moves -2. The early return also keeps the distance
// from being zero.
float OneLifeLevelsInfo::SpreadOffset(int node, int current) {
    if (node == current) return 0.0f;
    const int distance = node > current ? node - current : current - node;
    const int step = 8 / distance;
    return static_cast<float>(node > current ? step : -step);
}

engine::Color OneLifeLevelsInfo::DotColor(NodeLook look) {
    switch (look) {
        case NodeLook::passed: return engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        case NodeLook::current: return engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
        case NodeLook::ahead: break;
    }
    return engine::Color::white();
}

// A motorcycle not found in the shop's dictionary counts as not owned and gives its own icon. The
// empty result tells Awake to leave the layout's picture alone.
std::string OneLifeLevelsInfo::FinalRewardSprite() {
    const auto& challenge = ChallengeManager::instance().currentChallengeTemplate();
    if (!challenge || challenge->rewardsList.size() < static_cast<size_t>(kNodeCount) ||
        !challenge->rewardsList[kNodeCount - 1] || !challenge->rewardsList[kNodeCount - 1]->motor) {
        engine::Debug::LogError("OneLifeLevelsInfo: the challenge has no final reward motorcycle");
        return {};
    }
    const auto& motor = challenge->rewardsList[kNodeCount - 1]->motor;
    const auto& dic = ShopManager::Instance().motorcycleDic;
    const auto found = dic.find(motor->key);
    if (found != dic.end() && found->second && found->second->getted) return kOwnedRewardSprite;
    return motor->icon;
}

void OneLifeLevelsInfo::Awake() {
    // An index past the strip, such as 9, is held at 8, so the last node is drawn as current.
    current_ = std::clamp(ChallengeManager::instance().levelIndex(), 0, kNodeCount - 1);
    if (auto* mark = OrukUtils::FindComponent<engine::Text>(gameObject(), "deathMark")) mark->text.clear();
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(gameObject(), "challengeRewardIcon")) {
        const std::string sprite = FinalRewardSprite();
        if (!sprite.empty()) icon->sprite = UGUIAtlas::GetSprite(sprite);
    }
    const int nodes = std::min(transform()->childCount(), kNodeCount);
    for (int k = 0; k < nodes; ++k) {
        engine::Transform* node = transform()->GetChild(k);
        engine::Vector3 p = node->localPosition();
        // The offset is added to the position from the layout, so running this twice on the same
        // nodes would push them apart twice.
        p.x += SpreadOffset(k, current_);
        node->SetLocalPosition(p);
        const NodeLook look = LookOf(k, current_);
        // Nodes ahead keep the dot colour of the layout.
        if (look != NodeLook::ahead && node->childCount() > 0) {
            if (auto* dot = node->GetChild(0)->gameObject()->GetComponent<engine::Image>()) dot->color = DotColor(look);
        }
        if (look == NodeLook::current) {
            node->SetLocalScale(engine::Vector3(kCurrentScale, kCurrentScale, kCurrentScale));
            // A loop count of -1 repeats without end, until MarkDeath kills the tween.
            engine::tween::DOPunchScale(node, engine::Vector3(0.15f, 0.15f, 0.15f), 1.0f, 10, 1.0f).SetLoops(-1);
        }
    }
}

void OneLifeLevelsInfo::MarkDeath() {
    // Awake clamps to nine nodes, but the layout may hold fewer children.
    if (current_ >= transform()->childCount()) return;
    engine::Transform* node = transform()->GetChild(current_);
    // The pulse is stopped first, since it would go on changing the scale; the scale is then set
    // again because the kill can come in the middle of a punch.
    engine::tween::Kill(node);
    node->SetLocalScale(engine::Vector3(kCurrentScale, kCurrentScale, kCurrentScale));
    if (auto* mark = OrukUtils::FindComponent<engine::Text>(gameObject(), "deathMark")) {
        mark->text = std::string("X");  // a temporary: GCC 12 warns falsely on a one-letter literal
        // Once under the node, the mark gets unit scale and zero position, so it sits at the
        // node's origin and takes on the node's 1.5 enlargement.
        mark->transform()->SetParent(node, false);
        mark->transform()->SetLocalScale(engine::Vector3::one());
        mark->transform()->SetLocalPosition(engine::Vector3::zero());
    }
}
