/*
 * Creates bosses from table rows and holds what their kinds share: prefabs, phases, attack numbers
 * and named delayed calls. Each kind registers a factory, the preload functions fill bossGoDict,
 * and Create checks row, factory and prefab before it makes the object and runs Init.
 * SetTargetHost belongs before Play, which reads the host's weapon. HP selects the phase:
 * RefreshAttribute swaps the attribute row and calls OnAttributeChanged, and the attack and
 * interval getters read from that row.
 */
#include "world/Boss.h"

#include <algorithm>
#include <cmath>

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "framework/MaterialTool.h"
#include "framework/OrukUtils.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/Driver.h"
#include "world/MotorcycleHost.h"

namespace {
// Built on first use, so a RegisterKind call made while other globals are still being initialised
// finds a working map.
std::map<BossType, Boss::KindFactory>& Kinds() {
    static std::map<BossType, Boss::KindFactory> kinds;
    return kinds;
}

// Quantity is the end mark and not a kind. The range test also turns away negative or too large
// numbers from a table row.
bool IsKindType(BossType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(BossType::Quantity);
}

std::string TypeText(BossType type) { return std::to_string(static_cast<int>(type)); }
}  // namespace

void Boss::Declare(engine::ComponentDecl<Boss>& d) {
    d.Name("Boss").Base<engine::MonoBehaviour>();
    d.Field("HP", &Boss::HP);
}

// ---- kinds and assets ----------------------------------------------------------

void Boss::RegisterKind(BossType type, KindFactory factory) { Kinds()[type] = std::move(factory); }
bool Boss::HasKind(BossType type) { return Kinds().count(type) > 0; }
void Boss::UnregisterKind(BossType type) { Kinds().erase(type); }

// One dictionary for all bosses. A std::map does not move its entries, so a reference such as the
// one Create holds stays valid while other types are added.
std::map<BossType, Boss::BossAsset>& Boss::bossGoDict() {
    static std::map<BossType, BossAsset> dict;
    return dict;
}

namespace {
// Starts loading the asset of `row` into its (new) entry.
void LoadEntry(BossType type, const std::string& prefabPath) {
    // The entry is created and marked as loading before the request starts, so InitBossGo skips
    // this type from here on and a completion that comes at once is not overwritten.
    Boss::BossAsset& entry = Boss::bossGoDict()[type];
    entry.key = prefabPath;
    entry.loading = true;
    entry.failed = false;
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(prefabPath));
    // Captures by value and looks the entry up again, since this can run after LoadEntry has
    // returned.
    load->Completed([type, prefabPath](engine::PrefabLoad& op) {
        Boss::BossAsset& e = Boss::bossGoDict()[type];
        e.loading = false;
        e.prefab = op.result;
        e.failed = !op.result;
        if (e.failed) engine::Debug::LogError("Boss: the asset \"" + prefabPath + "\" of boss type " + TypeText(type) + " is missing");
    });
}
}  // namespace

void Boss::InitBossGo() {
    for (const auto& row : BossTemplate::Lis()) {
        // One prefab per type: the first row of a type decides it and later rows are skipped. A
        // failed load keeps its entry, so it is not tried again here.
        if (!row || !IsKindType(row->type) || bossGoDict().count(row->type)) continue;
        LoadEntry(row->type, row->prefabPath);
    }
}

// Settled means loaded or failed. A type whose load was never started counts as not settled.
bool Boss::BossGoSettled(BossType type) {
    auto it = bossGoDict().find(type);
    return it != bossGoDict().end() && !it->second.loading;
}

// Reports through done whether the prefab is there. The callback may run before this function
// returns, when the load has already ended or the type has no row, so callers must be ready for
// that.
void Boss::PreloadBossGo(BossType type, std::function<void(bool loaded)> done) {
    if (!bossGoDict().count(type)) InitBossGo();
    auto it = bossGoDict().find(type);
    if (it == bossGoDict().end()) {
        if (done) done(false);
        return;
    }
    if (!it->second.loading) {
        if (done) done(it->second.prefab.get() != nullptr);
        return;
    }
    // Waits for the load already under way: the completion of a second
    // request for the same key comes after the first one's.
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(it->second.key));
    load->Completed([type, done](engine::PrefabLoad&) {
        const auto e = bossGoDict().find(type);
        // Judges by the dictionary entry and not by this request's own result, because the entry
        // is what Create will use.
        if (done) done(e != bossGoDict().end() && e->second.prefab.get() != nullptr);
    });
}

// Returns null on each failure, so callers must check. Row, factory, phases and prefab are tested
// before anything is instantiated, so those failures leave no object in the scene.
Boss* Boss::Create(const std::shared_ptr<const BossTemplate>& row) {
    if (!row) {
        engine::Debug::LogError("Boss: no boss row to create");
        return nullptr;
    }
    if (!IsKindType(row->type)) {
        engine::Debug::LogError("Boss: the boss " + row->key + " has the type " + TypeText(row->type) +
                                ", not one of the seven kinds");
        return nullptr;
    }
    const auto kind = Kinds().find(row->type);
    if (kind == Kinds().end() || !kind->second) {
        engine::Debug::LogError("Boss: no class is registered for the type of the boss " + row->key);
        return nullptr;
    }
    if (row->attributeList.empty()) {
        engine::Debug::LogError("Boss: the boss " + row->key + " has no usable phase rows");
        return nullptr;
    }
    // Without an earlier preload this only starts the loads; if the prefab is not there at once,
    // the check below ends the call.
    if (!bossGoDict().count(row->type)) InitBossGo();
    const BossAsset& asset = bossGoDict()[row->type];
    if (!asset.prefab) {
        // Still loading or missing: the scene preloads and awaits it, so
        // this is a level whose boss cannot be shown.
        engine::Debug::LogError("Boss: the asset of the boss " + row->key + (asset.loading ? " is still loading" : " is missing"));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(asset.prefab.get());
    if (!go) {
        engine::Debug::LogError("Boss: the asset of the boss " + row->key + " could not be instantiated");
        return nullptr;
    }
    go->SetActive(true);
    Boss* boss = kind->second(go);
    if (!boss) {
        // Without a Boss the new object has no owner, so it is removed here.
        engine::Object::Destroy(go);
        return nullptr;
    }
    // Init reads HP, road width and height from this row, so it must be set first.
    boss->templateRow = row;
    boss->Init();
    return boss;
}

// ---- set-up ---------------------------------------------------------------------

void Boss::RegisterCalls() {
    // Delayed calls are started by name, so each name needs its function registered beforehand.
    RegisterMethod("OnRandomFollow", [this] { OnRandomFollow(); });
    RegisterMethod("OverFirstNearHost", [this] { OverFirstNearHost(); });
}

void Boss::Init() {
    RegisterCalls();
    engine::Transform* self = transform();
    attackTarget = self->Find("attackTarget");
    flyTextTarget = self->Find("flyTextTarget");
    trail = self->Find("trail");
    const BossTemplate* row = templateRow.get();
    // The order matters: RefreshAttribute picks the phase from HP, and the distance, the start
    // position and the first weapon interval below come from that phase.
    HP = row ? row->maxHP : 0;
    RefreshAttribute();
    // The boss starts at the negative edge of the road: a half width of 4 gives x = -4.
    followTargetX = row ? -row->halfRoadWidth : 0.0f;
    keepDistance = attribute ? attribute->keepDistance : 0.0f;
    self->SetPosition(engine::Vector3(followTargetX, row ? row->driveHeight : 0.0f, keepDistance));
    nextWeaponGenerateZ = GetGenerateRocketInterval();
    // Emptied first so that a second Init does not list the renderers twice. The true below
    // includes inactive children.
    renderers.clear();
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        renderers.emplace_back(r);
    originRendererColors = MaterialTool::GetRenderersColors(renderers);
    gameSceneLevelInfo = engine::FindObjectOfType<GameWorldLevelInfo>();
}

// Null is accepted and clears the target. Otherwise the rider's weapon is shown or hidden to match
// whether it can be used against this boss.
void Boss::SetTargetHost(MotorcycleHost* motor) {
    host = motor;
    target = motor ? motor->transform() : nullptr;
    if (Driver* rider = motor ? motor->driver() : nullptr) rider->SetWeaponVisiable(HostCanUseWeapon());
}

void Boss::Play() {
    RegisterCalls();
    isPlaying = true;
    // Called directly because the repeating call first fires a second later.
    OnRandomFollow();
    InvokeRepeating("OnRandomFollow", 1.0f, 1.0f);
    const Driver* rider = host ? host->driver() : nullptr;
    const bool melee = rider && rider->weapon() && rider->weapon()->type == WeaponType::stick;
    // Only a rider with a stick whose weapon works on this boss has to be brought close.
    isNeedNearHost = melee && HostCanUseWeapon();
    isBossFirstNeatHost = !engine::PlayerPrefs::HasKey("isBossFirstNeatHost");
}

// ---- IAttackTarget ---------------------------------------------------------------

engine::Transform* Boss::transform() const { return engine::MonoBehaviour::transform(); }
engine::GameObject* Boss::gameObject() const { return engine::MonoBehaviour::gameObject(); }
bool Boss::CanBeAttacked(const Motorcycle*) const { return alive(); }
engine::Vector3 Boss::GetGunAttackPosition() const { return attackTargetTransform()->position(); }
engine::Transform* Boss::GetIKTarget() const { return attackTargetTransform(); }
// A boss being destroyed with HP left counts as dead, so CanBeAttacked refuses it too.
bool Boss::alive() const { return HP > 0 && !IsDestroying(); }

engine::Transform* Boss::attackTargetTransform() const {
    engine::Transform* t = attackTarget.get();
    // Falls back to the boss's own transform when the prefab has no "attackTarget" child or it is
    // gone.
    return t ? t : transform();
}

// ---- phases ------------------------------------------------------------------------

int Boss::PhaseIndex(const BossTemplate& row, int hp) { return row.PhaseIndex(hp); }

void Boss::RefreshAttribute() {
    if (!templateRow) return;
    const int index = PhaseIndex(*templateRow, HP);
    // Without a matching phase the current attribute stays in force.
    if (index < 0) return;
    std::shared_ptr<const BossAttributeTemplate> row = templateRow->attributeList[static_cast<size_t>(index)];
    // Comparing the pointers makes repeated calls within one phase cheap and keeps
    // OnAttributeChanged to real changes.
    if (row == attribute) return;
    std::shared_ptr<const BossAttributeTemplate> old = attribute;
    // Set before the hook runs, so getters called from it already see the new phase.
    attribute = row;
    OnAttributeChanged(row, old);
}

void Boss::OnAttributeChanged(const std::shared_ptr<const BossAttributeTemplate>& newAttribute,
                              const std::shared_ptr<const BossAttributeTemplate>& oldAttribute) {
    if (!newAttribute) return;
    const std::string& effect = newAttribute->triggerEffect;
    // Two phases naming the same effect let it run on without a restart. A phase that names none
    // leaves the earlier effect in place.
    if (!effect.empty() && (!oldAttribute || oldAttribute->triggerEffect != effect)) {
        if (triggerEffect) engine::Object::Destroy(triggerEffect->gameObject());
        engine::Transform* parent = trail ? trail.get() : transform();
        triggerEffect = GameManager::PlayITOEffect(effect, parent, 0.0f);
    }
    keepDistance = newAttribute->keepDistance;
}

float Boss::GetGenerateRocketInterval() const {
    const float interval = attribute ? attribute->generateRocketInterval : 0.0f;
    // The interval never drops below 10: 40 x 0.5 gives 20, but 40 x 0.2 = 8 gives 10, as does a
    // missing attribute.
    return std::max(interval * generateRocketIntervalMul, 10.0f);
}

int Boss::WholePart(float value) {
    // Multipliers built from buffs of 0.3 or 0.4 land a hair under whole
    // numbers in float (0.4 x 20 = 7.9999995); those still count as whole.
    return static_cast<int>(std::floor(value + 1e-4f));
}

int Boss::GetATK() const {
    const int atk = attribute ? attribute->ATK : 0;
    // bossATKMul is added to 1, so with an ATK of 20 a value of 0.4 gives 28 and -0.6 gives 8. The
    // result is at least 1, even without an attribute.
    return std::max(1, WholePart((bossATKMul + 1.0f) * static_cast<float>(atk)));
}

int Boss::RocketDamage() const { return templateRow ? templateRow->RocketDamage() : 0; }

int Boss::DrawVolley(int minComb, int maxComb) {
    // The upper bound of the integer draw is exclusive, hence the + 1: 2 and 4 give 2, 3 or 4.
    // Equal or reversed bounds give minComb without a draw.
    const int size = maxComb <= minComb ? minComb : engine::Random::Range(minComb, maxComb + 1);
    return std::max(0, size);
}

// The part of a volley already fired: with 5 in all, 5 left gives 0, 2 left gives 0.6 and 0 left
// gives 1. An empty volley counts as finished, which also avoids the division by zero.
float Boss::VolleyShare(int left, int size) {
    if (size <= 0) return 1.0f;
    return std::clamp(1.0f - static_cast<float>(left) / static_cast<float>(size), 0.0f, 1.0f);
}

// ---- delayed calls -------------------------------------------------------------------

void Boss::CallAfter(const std::string& name, float seconds, std::function<void()> fn) {
    RegisterMethod(name, std::move(fn));
    Invoke(name, seconds);
}
// Relies on the name being registered already, by RegisterCalls or by an earlier call of the
// overload that takes a function.
void Boss::CallAfter(const std::string& name, float seconds) { Invoke(name, seconds); }
void Boss::CancelCall(const std::string& name) { CancelInvoke(name); }
// This also ends the repeating OnRandomFollow that Play started.
void Boss::CancelAllCalls() { CancelInvoke(); }
bool Boss::IsCallPending(const std::string& name) const { return IsInvoking(name); }
