#pragma once
#include <functional>

#include "devtools/AutoPlayerEyes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameScene;

// The automatic player's hands while a run plays: holds the finger on the
// road, drags it toward the lane the eyes choose, takes hold again now and
// then, and taps through bullet time. Only injected touches act on the game;
// the scene is read to decide (where the rider is, whether time slows).
//
// Called once a frame while the run plays; the touches reach the game the
// next frame. Deterministic: it counts frames, never reads a clock.
class AutoPlayerRider {
public:
    // What the hands can press besides the road: a hint or an offer over
    // the road closed, a named button pressed; true when something was pressed.
    struct Buttons {
        std::function<bool()> closePopup;
        std::function<bool(const char* name)> press;
    };
    explicit AutoPlayerRider(AutoPlayerEyes::Settings eyes = {}, Buttons buttons = {});
    // Prints what holds the rider up when it is stuck (to the error stream).
    void SetVerbose(bool verbose) { verbose_ = verbose; }
    // Frames between two fresh holds of the screen taken as a habit (besides
    // those taken when the rider is adrift or the finger nears the edge).
    void SetRegripEvery(long frames) { regripEvery_ = frames; }

    // The finger goes down at `finger` with the rider at `riderX`.
    void Begin(engine::Vector2 finger, float riderX);
    // One frame of the run.
    void Frame(GameScene& scene);
    // The finger comes up (the run ended or died).
    void Lift();

    bool fingerDown() const { return fingerDown_; }
    // Where the rider was on its last frame with a motorcycle.
    engine::Vector3 lastSeen() const { return lastSeen_; }
    engine::Vector2 finger() const { return finger_; }
    float laneX() const { return laneX_; }
    float goalX() const { return goalX_; }
    int unstuckTimes() const { return unstick_; }
    // The rider could not get forward for `kGiveUpFrames` whatever it tried
    // and left the run from the pause page, as a stuck person would.
    bool gaveUp() const { return gaveUp_; }
    // Frames without a metre forward after which the rider gives up.
    static constexpr long kGiveUpFrames = 60 * 12;

private:
    void Steer(GameScene& scene);
    bool Stuck(const engine::Vector3& at, const GameScene& scene);
    void Down(engine::Vector2 at, float riderX);
    void Describe(const GameScene& scene) const;
    void GiveUp();
    bool Adrift(const engine::Vector3& at, const engine::Vector3& velocity);

    AutoPlayerEyes::Settings eyes_;
    Buttons buttons_;
    long frames_ = 0;
    int cooldown_ = 0;
    bool fingerDown_ = false;
    engine::Vector2 finger_;
    float goalX_ = 0;  // where the drags so far have put the steering goal
    float laneX_ = 0;  // the lane chosen
    long progressFrame_ = 0;
    float progressZ_ = 0;
    long gripFrame_ = 0;
    long adriftSince_ = -1;
    int unstick_ = 0;
    long movedFrame_ = 0;  // the last frame the rider was a metre further than before
    float movedZ_ = 0;
    int givingUp_ = 0;  // steps of leaving the run done
    bool gaveUp_ = false;
    engine::Vector3 lastSeen_;
    bool verbose_ = false;
    long regripEvery_ = 150;
};
