/*
 * Builds a computer-driven rider from an AI row, then steers and paces it frame by frame.
 * LateUpdate ticks the state machine, whose handlers take a radar reading, pass it to the rules in
 * MotorcycleAIRules and write the returned decision back through Apply; after that it sets the rpm
 * limit from the distance to the player. Init registers the states but enters none, so Play has to
 * run to choose the first one and the waiting distance. The badge, emoji, mark and HP bar are
 * optional, and their users test for them first.
 */
#include "world/MotorcycleAI.h"

#include <cmath>
#include <limits>

#include "data/config/AITemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "world/Driver.h"
#include "world/GameWorldMap.h"

namespace {
namespace tw = engine::tween;
constexpr const char* kRankBadgeText = "@23005";
constexpr const char* kEmojiPath = "Entities/Information/emoji";
constexpr const char* kRevengedPath = "Entities/Information/revenged";
constexpr const char* kHpBarPath = "UI/Prefabs/GameScene/HPBar";
constexpr const char* kSceneCanvas = "GameScene/SceneCanvas";
constexpr float kLeaveAtOnceBehind = 5;  // the player this far ahead at Stop: the rider goes at once
constexpr float kLeaveDelay = 5;
constexpr float kWreckStays = 8;
constexpr float kFollowPointAboveBadge = 0.3f;
const engine::Color kRevengedBody{0.63f, 0.5f, 0, 0.85f};
// UnmarkRevenged writes this fixed colour; the colour the material had before the mark is not
// stored.
const engine::Color kPlainBody{1, 1, 0, 0};

template <class T>
const T& PickOne(const std::vector<T>& list) {
    // The list must not be empty, which the callers check. The index relies on the integer Range
    // leaving out its upper bound: three entries give 0, 1 or 2.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void MotorcycleAI::Declare(engine::ComponentDecl<MotorcycleAI>& d) { d.Name("MotorcycleAI").Base<Motorcycle>(); }

MotorcycleAI* MotorcycleAI::Create(GameWorldMap* gameWorldMap, std::shared_ptr<const AITemplate> ai) {
    if (!ai || ai->motorList.empty()) {
        engine::Debug::LogError("MotorcycleAI: an AI row without motorcycles gets no rider");
        return nullptr;
    }
    // The row is still read here, so it may be moved from only on the next line.
    MotorcycleAI* rider = Motorcycle::Create<MotorcycleAI>(PickOne(ai->motorList), ai->motorLevel, gameWorldMap);
    if (rider) rider->InitAI(std::move(ai));
    return rider;
}

// Expects a non-null row, which Create has checked. The shared pointer is kept because Play and
// BeAttacked read the row again later.
void MotorcycleAI::InitAI(std::shared_ptr<const AITemplate> ai) {
    mAITemplate = std::move(ai);
    // Bound through the member, since the move above has left the parameter empty.
    const AITemplate& row = *mAITemplate;
    boxCastDistance = row.radarCastDistance;
    pursuitDistance = row.pursuitDistance;
    pursuitWidth = row.pursuitWidth;
    speedScale = row.speedScale;
    idlingScale = row.idlingScale;
    sprintScale = row.sprintScale;
    boxCastSize = {0.5f, 10, 0.8f};

    if (Driver* rider = driver()) {
        if (!row.weaponList.empty()) rider->SetWeapon(PickOne(row.weaponList), row.weaponLevel);
        if (template_() && template_()->needHat && !row.hatList.empty()) rider->SetHat(PickOne(row.hatList));
        // The revenge tint goes on the skin this rider shows (SkinMesh01..08),
        // not on the player's "SkinMesh" that every rider model also carries.
        if (engine::GameObject* skin = rider->skinMesh())
            bodyMeshRenderer = skin->GetComponent<engine::SkinnedMeshRenderer>();
    }

    // Rolled once for the rider's whole life. With attackPossibility at 30, the values 0 to 29
    // pass. A rider that passes may attack at once if hurtToBeatBack is 0 or less; otherwise
    // BeAttacked has to count enough hits first.
    const int b = engine::Random::Range(0, 100);
    canBeatback = b < row.attackPossibility;
    canAttack = canBeatback && row.hurtToBeatBack <= 0;
}

void MotorcycleAI::Init(GameWorldMap* map) {
    // The team is known before the rider joins the map, which tells riders
    // from the player's motorcycle by it.
    groupID = 1;
    Motorcycle::Init(map);  // joins the map's riders
    FindHost();
    if (PublishSettingData::reduceAIRefresh()) {
        // Each decision costs three box casts, so this mode spaces them out, and the random
        // intervals keep riders from all casting in the same frame.
        updateRunningTime = engine::Random::Range(0.1f, 0.2f);
        updateTurningTime = engine::Random::Range(0.5f, 1.0f);
        updateAligningTime = engine::Random::Range(0.5f, 1.0f);
    } else {
        // With an interval of zero, Throttle lets every frame through.
        updateRunningTime = updateTurningTime = updateAligningTime = 0;
    }
    aiControllerFSM.Add(kTurning, nullptr, [this](Oruk::LiteFSMState& s) { OnTurningUpdate(s); }, nullptr);
    aiControllerFSM.Add(kAligning, nullptr, [this](Oruk::LiteFSMState& s) { OnAligningUpdate(s); }, nullptr);
    aiControllerFSM.Add(kRunning, nullptr, [this](Oruk::LiteFSMState& s) { OnRunningUpdate(s); }, nullptr);

    // The two masks differ on purpose: obstacles count only ahead, while boundaries and
    // acceleration ribbons count only at the sides, where they limit the room for a turn.
    boxCastForwardLayerMask = engine::LayerMask::GetMask("Motor", "Vehicle", "Walker", "Obstacle");
    boxCastHorizontalLayerMask = engine::LayerMask::GetMask("Motor", "Vehicle", "Walker", "Boundary", "AccelerationRibbon");
    // Start the steering goal at the rider's own x, so the first decision blends from there and
    // not from an unrelated value.
    targetX = transform()->position().x;

    CreateRankBadge();
    maxPursuitPos = PursuitLimit();
    LoadHpBar();
}

void MotorcycleAI::CreateRankBadge() {
    // The looked-up text serves as the prefab path. An empty text skips the instantiation and ends
    // in the same log entry as a failed one; the rider goes on without a badge.
    const std::string path = GameManager::GetText(kRankBadgeText);
    engine::GameObject* badge = path.empty() ? nullptr : OrukUtils::Instantiate(path, transform());
    if (!badge) {
        engine::Debug::LogError("MotorcycleAI: no rank badge at \"" + path + "\"");
        return;
    }
    rankMeshRender = badge->GetComponent<engine::MeshRenderer>();
    // The renderer may sit on a child of the prefab's root.
    if (!rankMeshRender) rankMeshRender = badge->GetComponentInChildren<engine::MeshRenderer>();
    if (engine::MeshRenderer* r = rankMeshRender.get()) {
        r->material();  // the badge's own copy, so the offset is this rider's
        rankMaterial = r->sharedMaterial();
    }
}

void MotorcycleAI::LoadHpBar() {
    // The bar arrives later, or not at all if the load fails, and until then ShowHpBar does
    // nothing. The callback captures this rider, hence the lifetime token passed with it. HP is
    // read when the callback runs, so hits taken during loading already show in the first fill.
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(kHpBarPath));
    load->Completed(
        [this](engine::PrefabLoad& op) {
            if (!op.result) return;
            engine::GameObject* canvas = engine::GameObject::Find(kSceneCanvas);
            engine::GameObject* bar = engine::Instantiate(op.result.get(), canvas ? canvas->transform() : nullptr);
            hpBar = bar ? bar->GetComponent<AIHPBar>() : nullptr;
            if (!hpBar) return;
            engine::GameObject* point = engine::GameObject::Create("InfoBoxFollowPoint");
            // As a child of the rider the point moves along with it. Its world position is set
            // after parenting, so the height is measured from the badge, or from the rider's
            // origin when there is none.
            point->transform()->SetParent(transform(), false);
            const engine::Vector3 badge = rankMeshRender ? rankMeshRender->transform()->position() : transform()->position();
            point->transform()->SetPosition(badge + engine::Vector3{0, kFollowPointAboveBadge, 0});
            const int maxHP = attribute() ? attribute()->maxHP : 0;
            // The casts avoid integer division: 30 of 60 HP gives 0.5, not 0. Without a usable
            // maximum the bar starts full.
            hpBar->Init(point->transform(), maxHP > 0 ? static_cast<float>(HP) / static_cast<float>(maxHP) : 1.0f);
        },
        LifetimeToken());
}

float MotorcycleAI::PursuitLimit() const {
    const GameWorldMap* map = gameWorldMap();
    const auto config = GameManager::config();
    // Without the constants (no configuration chosen yet) the whole track is the range.
    const float range = config && config->constant ? config->constant->Pursuit_Range : 1.0f;
    const float length = map ? map->length : std::numeric_limits<float>::max();
    // A length of 2000 with a range of 0.8 gives 1600. Without a map the length is the largest
    // float, so the limit is practically out of reach.
    return length * range;
}

void MotorcycleAI::LateUpdate() {
    Motorcycle::LateUpdate();
    // Not tied to isDrive: a rider that waits for the player still scans and changes state.
    aiControllerFSM.Update(engine::Time::deltaTime());
    PursuitUpdate();
}

void MotorcycleAI::FindHost() {
    // Cheap enough to call each frame, as the search ends here once the player is found. The cast
    // below leaves host null when the map's host is of another type.
    if (host) return;
    if (const GameWorldMap* map = gameWorldMap()) host = dynamic_cast<MotorcycleHost*>(map->host());
}

void MotorcycleAI::PursuitUpdate() {
    FindHost();
    const MotorcycleHost* player = host.get();
    if (!player) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 other = player->transform()->position();
    // Positive when this rider is in front, negative when it trails.
    const float ahead = own.z - other.z;
    // With a waitingDistance of 40, a rider 45 ahead stops driving and resumes once the gap is 40
    // or less. The rpm limit keeps its last value meanwhile.
    if (ahead > waitingDistance) {
        isDrive = false;
        return;
    }
    isDrive = true;
    maxPursuitPos = PursuitLimit();
    if (!player->attribute()) return;
    // The base is the maximum of the player's motorcycle, not this rider's own, so opponents scale
    // with what the player rides.
    mcf_max_rpm = MotorcycleAIRules::PursuitMaxRpm(pursuit(), player->attribute()->mcf_max_rpm, ahead, own.x - other.x,
                                                   other.z, maxPursuitPos);
}

bool MotorcycleAI::BoxCast(const engine::Vector3& direction, engine::RaycastHit& hitInfo, int layerMask) {
    BoxCast_pos = MotorcycleAIRules::BoxCastCenter(transform()->position(), boxCastSize);
    return MotorcycleAIRules::BoxCast(transform()->position(), boxCastSize, direction, boxCastDistance, layerMask, hitInfo);
}

// Measured from the rider's position, not from the face of the box: a hit at z 112 with the rider
// at 100 gives 12. The three radar methods share tempHitInfo, so each must read its hit before the
// next cast.
float MotorcycleAI::forwardHitDistance() {
    if (!BoxCast({0, 0, 1}, tempHitInfo, boxCastForwardLayerMask)) return MotorcycleAIRules::kNothing;
    return tempHitInfo.point.z - transform()->position().z;
}

float MotorcycleAI::leftHitDistance() {
    if (!BoxCast({-1, 0, 0}, tempHitInfo, boxCastHorizontalLayerMask)) return MotorcycleAIRules::kNothing;
    // The operands are swapped compared with the right side so that a hit on the left also gives a
    // positive distance.
    return transform()->position().x - tempHitInfo.point.x;
}

float MotorcycleAI::rightHitDistance() {
    if (!BoxCast({1, 0, 0}, tempHitInfo, boxCastHorizontalLayerMask)) return MotorcycleAIRules::kNothing;
    return tempHitInfo.point.x - transform()->position().x;
}

bool MotorcycleAI::Throttle(float& timer, float throttle) const {
    // Runs only while the calling state is active, so a state's partial count waits until that
    // state returns. The reset drops any excess: an interval of 0.15 with frames of 0.1 fires on
    // every second frame.
    timer += engine::Time::deltaTime();
    if (timer < throttle) return false;
    timer = 0;
    return true;
}

MotorcycleAIRules::Steer MotorcycleAI::SteerInput(const Oruk::LiteFSMState& state) {
    MotorcycleAIRules::Steer s;
    s.x = transform()->position().x;
    s.targetX = targetX;
    s.t = state.TickTime;
    s.isTurnLeft = isTurnLeft;
    s.radar = {forwardHitDistance(), leftHitDistance(), rightHitDistance()};
    s.boxCastDistance = boxCastDistance;
    return s;
}

void MotorcycleAI::Apply(const MotorcycleAIRules::Decision& d) {
    // The goal and side are written back even when the rule left them as they were. An empty next
    // keeps the current state.
    targetX = d.targetX;
    isTurnLeft = d.isTurnLeft;
    if (!d.next.empty()) aiControllerFSM.SetNextState(d.next);
}

void MotorcycleAI::OnRunningUpdate(Oruk::LiteFSMState& state) {
    // The throttle has to be tested first, because building the steering input already performs
    // the casts.
    if (Throttle(updateRunningTimer, updateRunningTime)) Apply(MotorcycleAIRules::Running(SteerInput(state)));
}

void MotorcycleAI::OnTurningUpdate(Oruk::LiteFSMState& state) {
    if (Throttle(updateTurningTimer, updateTurningTime)) Apply(MotorcycleAIRules::Turning(SteerInput(state)));
}

void MotorcycleAI::OnAligningUpdate(Oruk::LiteFSMState& state) {
    if (Throttle(updateAligningTimer, updateAligningTime)) Apply(MotorcycleAIRules::Aligning(SteerInput(state)));
}

void MotorcycleAI::Play() {
    Motorcycle::Play();
    FindHost();
    aiControllerFSM.SetNextState(kRunning);
    // The starting gap is added so that it does not count against the rider: a row value of 40 and
    // a start 20 ahead allow 60, while a start 10 behind allows 30.
    const float lead = host ? transform()->position().z - host->transform()->position().z : 0.0f;
    waitingDistance = (mAITemplate ? mAITemplate->waitingDistance : 0.0f) + lead;
}

void MotorcycleAI::Stop() {
    Motorcycle::Stop();
    HideRankBadge();
    // Without a player this is false and the rider stays for the full delay.
    const bool farBehind = host && host->transform()->position().z - transform()->position().z > kLeaveAtOnceBehind;
    engine::Object::Destroy(gameObject(), farBehind ? 0.0f : kLeaveDelay);
}

void MotorcycleAI::BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) {
    Motorcycle::BeAttacked(aggressor, hitPoint, combo);
    // The base class has handled the hit by now, so HP below is the value it left. Hits are
    // counted only for riders that passed the roll in InitAI; with hurtToBeatBack at 2, the second
    // hit unlocks attacking.
    if (canBeatback) {
        ++beAttackTimes;
        if (mAITemplate && beAttackTimes >= mAITemplate->hurtToBeatBack) canAttack = true;
    }
    if (HP <= 0) {
        HideRankBadge();
        engine::Object::Destroy(gameObject(), kWreckStays);
    }
}

void MotorcycleAI::HideRankBadge() {
    if (engine::MeshRenderer* r = rankMeshRender.get()) r->SetEnabled(false);
}

void MotorcycleAI::RankChanged() {
    engine::MeshRenderer* r = rankMeshRender.get();
    if (!r) return;
    if (rank == 0) {  // the leader wears the crown instead
        r->SetEnabled(false);
        return;
    }
    // Needed after a spell at rank 0, which switched the badge off.
    r->SetEnabled(true);
    if (rankMaterial) rankMaterial->mainTextureOffset = MotorcycleAIRules::RankBadgeOffset(rank);
}

void MotorcycleAI::ShowEmoji(bool happy) {
    // A rider carrying the revenge mark shows no emoji.
    if (revengeObject) return;
    // Created on first use and then reused. Scale zero keeps it unseen until the tween grows it.
    if (!emojiTransform) {
        engine::GameObject* emoji = OrukUtils::Instantiate(kEmojiPath, transform());
        if (!emoji) return;
        emojiTransform = emoji->transform();
        emojiTransform->SetLocalScale(engine::Vector3::zero());
        if (auto* r = emoji->GetComponent<engine::MeshRenderer>()) {
            r->material();
            emojiMaterial = r->sharedMaterial();
        }
    }
    engine::Transform* t = emojiTransform.get();
    // A second emoji within the 1.4 seconds of the first would leave two sequences writing the
    // same scale. SetTarget below ties the sequence to this transform so that this call can find
    // it.
    tw::Kill(t);
    tw::Sequence()
        .Append(tw::DOScale(t, 1.0f, 0.3f).SetEase(tw::Ease::OutBack))
        .AppendInterval(1.0f)
        .Append(tw::DOScale(t, 0.0f, 0.1f).SetEase(tw::Ease::Linear))
        .SetTarget(t)
        .SetUpdate(true);
    // Four values of k and two of m give eight pictures for each mood.
    const int k = engine::Random::Range(0, 4);
    const int m = engine::Random::Range(0, 2);
    if (emojiMaterial) emojiMaterial->mainTextureOffset = MotorcycleAIRules::EmojiOffset(happy, k, m);
}

void MotorcycleAI::MarkRevenged() {
    // The mark's presence is the state itself: a second call changes nothing, and if the prefab
    // fails the body keeps its colour.
    if (revengeObject) return;
    engine::GameObject* mark = OrukUtils::Instantiate(kRevengedPath, transform());
    if (!mark) return;
    revengeObject = mark->transform();
    revengeObject->SetLocalScale(engine::Vector3::zero());
    tw::DOScale(revengeObject.get(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack);
    if (engine::SkinnedMeshRenderer* body = bodyMeshRenderer.get())
        if (engine::Material* m = body->material()) m->color = kRevengedBody;
}

void MotorcycleAI::UnmarkRevenged() {
    if (!revengeObject) return;
    engine::Object::Destroy(revengeObject->gameObject());
    // Clearing the reference lets the rider be marked again and show emojis again.
    revengeObject = nullptr;
    if (engine::SkinnedMeshRenderer* body = bodyMeshRenderer.get())
        if (engine::Material* m = body->material()) m->color = kPlainBody;
}

void MotorcycleAI::ShowHpBar(float rawPercentage, float newPercentage) {
    if (AIHPBar* bar = hpBar.get()) bar->Show(rawPercentage, newPercentage);
}
