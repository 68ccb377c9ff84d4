#include "devtools/AutoPlayerRider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "devtools/AutoPlayerScreen.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "framework/LiteFSMState.h"
#include "engine/scene/Transform.h"
#include "world/GameScene.h"
#include "world/GameSceneRules.h"
#include "world/MotorcycleHost.h"

namespace {

constexpr int kFinger = 0;
constexpr int kSteerEvery = 4;      // frames between two looks ahead
constexpr float kEdge = 24;         // pixels kept from the screen's sides
constexpr const char* kSurface = "WholeScreenEvent";
constexpr float kAdrift = 0.8f;    // metres between the rider and its steering goal that count as adrift
constexpr long kAdriftFrames = 12; // frames adrift before taking hold again
constexpr float kDangerSeconds = 0.6f;  // less free road than this long a ride is a threat

float ScreenWidth() { return static_cast<float>(std::max(engine::Screen::width(), 1)); }
float ScreenHeight() { return static_cast<float>(std::max(engine::Screen::height(), 1)); }

}  // namespace

AutoPlayerRider::AutoPlayerRider(AutoPlayerEyes::Settings eyes, Buttons buttons)
    : eyes_(eyes), buttons_(std::move(buttons)) {}

void AutoPlayerRider::Down(engine::Vector2 at, float riderX) {
    finger_ = at;
    engine::InputInjector::TouchDown(kFinger, finger_);
    fingerDown_ = true;
    goalX_ = laneX_ = riderX;
}

void AutoPlayerRider::Begin(engine::Vector2 finger, float riderX) {
    frames_ = progressFrame_ = gripFrame_ = movedFrame_ = 0;
    cooldown_ = givingUp_ = 0;
    adriftSince_ = -1;
    gaveUp_ = false;
    Down(finger, riderX);
}

void AutoPlayerRider::Lift() {
    if (fingerDown_) engine::InputInjector::TouchUp(kFinger, finger_);
    fingerDown_ = false;
}

void AutoPlayerRider::Frame(GameScene& scene) {
    ++frames_;
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    MotorcycleHost* host = scene.host.get();
    if (!host) return;
    if (givingUp_ > 0) return GiveUp();
    lastSeen_ = host->transform()->position();
    const float z = lastSeen_.z;
    if (frames_ == 1 || z - movedZ_ > 1.0f || scene.isBulletTiming) {
        movedFrame_ = frames_;
        movedZ_ = z;
    } else if (frames_ - movedFrame_ > kGiveUpFrames) {
        if (verbose_) Describe(scene);
        return GiveUp();
    }
    if (scene.isBulletTiming) {
        // A tap when the sight has had a moment on the target.
        if (fingerDown_) {
            Lift();
            cooldown_ = 20;
            return;
        }
        engine::InputInjector::TouchDown(kFinger, finger_);
        engine::InputInjector::TouchUp(kFinger, finger_);
        cooldown_ = 10;
        return;
    }
    if (!fingerDown_) {
        // Back on the road after a continue, a bullet time or a re-grip.
        const engine::Vector2 at(ScreenWidth() * 0.5f, ScreenHeight() * 0.3f);
        // A hint over the road ("drag to play") is touched through, as a person would.
        if (!AutoPlayerScreen::Free(at, kSurface) && buttons_.closePopup && buttons_.closePopup()) {
            cooldown_ = 6;
            return;
        }
        finger_ = at;
        engine::InputInjector::TouchDown(kFinger, finger_);
        fingerDown_ = true;
        goalX_ = host->transform()->position().x;
        adriftSince_ = -1;
        return;
    }
    if (frames_ % kSteerEvery == 0) Steer(scene);
}

bool AutoPlayerRider::Stuck(const engine::Vector3& at, const GameScene& scene) {
    // Less than a metre forward in a second: blocked by something.
    if (frames_ - progressFrame_ < 60) return false;
    const bool stuck = at.z - progressZ_ < 1.0f && !scene.isBulletTiming;
    progressFrame_ = frames_;
    progressZ_ = at.z;
    return stuck;
}

bool AutoPlayerRider::Adrift(const engine::Vector3& at, const engine::Vector3& velocity) {
    // Off the goal the drags set and not closing on it.
    const float off = goalX_ - at.x;
    const bool closing = off * velocity.x > 0.5f * std::abs(off);
    if (std::abs(off) < kAdrift || closing) {
        adriftSince_ = -1;
        return false;
    }
    if (adriftSince_ < 0) adriftSince_ = frames_;
    return frames_ - adriftSince_ >= kAdriftFrames;
}

void AutoPlayerRider::Steer(GameScene& scene) {
    const engine::Vector3 at = scene.host->transform()->position();
    AutoPlayerEyes::Self me;
    me.position = at;
    if (const engine::Rigidbody* body = scene.host->mainRigidbody()) {
        me.velocity = body->velocity();
        me.body = body;
    }
    // A threat is measured in time: the faster the rider, the further ahead it starts.
    AutoPlayerEyes::Settings eyes = eyes_;
    eyes.danger = std::max(eyes_.danger, kDangerSeconds * me.velocity.z);
    auto lanes = AutoPlayerEyes::Look(me, eyes);
    if (Stuck(at, scene)) {
        // Whatever holds the rider up is in the lanes around it: try further off.
        for (auto& lane : lanes)
            if (std::abs(lane.x - at.x) < 1.6f) lane.clear = 0;
        ++unstick_;
        if (verbose_ && unstick_ % 10 == 3) Describe(scene);
    }
    if (frames_ - gripFrame_ > regripEvery_) {
        // Take hold again now and then: the steering goal restarts where the
        // rider is, so the goal the drags aim at cannot drift from it.
        gripFrame_ = frames_;
        Lift();
        return;
    }
    if (Adrift(at, me.velocity)) {
        // The game moved the steering goal itself (a hit knocked the rider
        // off its line): take hold again where the rider is now.
        gripFrame_ = frames_;
        Lift();
        return;
    }
    laneX_ = AutoPlayerEyes::Choose(lanes, at.x, eyes);
    const float pixelsPerUnit = ScreenWidth() / GameSceneRules::kDragWidthUnits;
    const float dx = (laneX_ - goalX_) * pixelsPerUnit;
    if (std::abs(dx) < 1.0f) return;
    const float x = finger_.x + dx;
    if (x < kEdge || x > ScreenWidth() - kEdge) {
        // Out of screen: lift the finger and take hold again in the middle.
        Lift();
        return;
    }
    finger_.x = x;
    goalX_ = laneX_;
    engine::InputInjector::TouchMove(kFinger, finger_);
}

void AutoPlayerRider::GiveUp() {
    // Pause, then leave for the main menu; each press waits for its page.
    Lift();
    cooldown_ = 30;
    const char* next = givingUp_ == 0 ? "pause" : "mainMenu";
    if (buttons_.press && buttons_.press(next)) ++givingUp_;
    if (givingUp_ >= 2) gaveUp_ = true;
    if (givingUp_ == 0) givingUp_ = 1;  // no pause button: look for the menu at once
}

void AutoPlayerRider::Describe(const GameScene& scene) const {
    const MotorcycleHost* host = scene.host.get();
    const engine::Vector3 p = host->transform()->position();
    const engine::Rigidbody* body = host->mainRigidbody();
    const engine::Vector3 v = body ? body->velocity() : engine::Vector3();
    std::fprintf(stderr, "autoplay: stuck at %.2f %.2f %.2f velocity %.2f %.2f %.2f%s%s drive %d state %s\n", p.x, p.y,
                 p.z, v.x, v.y, v.z, body && body->IsSleeping() ? " sleeping" : "",
                 body && body->isKinematic() ? " kinematic" : "", host->isDrive ? 1 : 0,
                 host->liteFSM.CurState() ? host->liteFSM.CurState()->Name.c_str() : "-");
    for (const engine::WheelCollider* w : host->GetComponentsInChildren<engine::WheelCollider>(true))
        std::fprintf(stderr, "autoplay:   wheel %s grounded %d motor %.1f brake %.1f rpm %.1f\n",
                     w->gameObject()->name.c_str(), w->isGrounded() ? 1 : 0, w->motorTorque, w->brakeTorque, w->rpm());
    for (const engine::Collider* c : engine::Physics::OverlapSphere(p, 3.0f, ~0, engine::QueryTriggerInteraction::Collide)) {
        const engine::Bounds b = c->bounds();
        std::fprintf(stderr, "autoplay:   near %s layer %d%s centre %.2f %.2f %.2f half %.2f %.2f %.2f body %s\n",
                     c->gameObject()->name.c_str(), c->gameObject()->layer(), c->isTrigger() ? " trigger" : "",
                     b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z,
                     c->attachedRigidbody() ? c->attachedRigidbody()->gameObject()->name.c_str() : "-");
    }
}
