/*
 * Turns queued touch, key and text events into input state that holds still for a whole frame.
 * Queue only stores an event; Latch, hooked to the start of the frame, clears the previous frame's
 * edges and applies what is pending, and the static queries read the result. A finger or key shows
 * at most one press or release per frame. An event that would hide such an edge goes back into the
 * queue for the next Latch, and later events for the same finger or key wait behind it.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

// The bit of a key, or false for a value outside the key codes.
bool KeyBit(KeyCode key, size_t count, size_t& bit) {
    // Widened to a signed type so that a negative code is caught before the unsigned comparison.
    // `bit` is left untouched on failure.
    const auto value = static_cast<long long>(key);
    if (value < 0 || static_cast<unsigned long long>(value) >= count) return false;
    bit = static_cast<size_t>(value);
    return true;
}

// Null when no engine is current, so the queries test the result before using it.
Input* Get() { return Input::Current(); }

}  // namespace

Input::~Input() {
    // The hook's lambda captures `this`, so it must be gone before the object is.
    if (engine_ && hookId_) engine_->RemoveHook(hookId_);
}

Input* Input::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Input& input = engine->Service<Input>();
    // Attach sets engine_, so the hook is added once, on the first access.
    if (!input.engine_) input.Attach(*engine);
    return &input;
}

void Input::Attach(Engine& engine) {
    engine_ = &engine;
    // The unscaled clock keeps tap intervals and touch delta times independent of the game's time
    // scale.
    hookId_ = engine.AddHook(Engine::HookPoint::FrameStart, [this] { Latch(Time::unscaledTimeAsDouble()); }, "input");
}

bool Input::HasKey(const KeySet& set, KeyCode key) {
    size_t bit = 0;
    return KeyBit(key, kKeyCount, bit) && set.test(bit);
}

void Input::Queue(Event event) { pending_.push_back(std::move(event)); }

Input::Tracked* Input::Find(int fingerId) {
    for (Tracked& t : tracked_)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::Latch(double now) {
    // Last frame's releases are gone; the rest hold still unless moved below.
    std::erase_if(tracked_, [](const Tracked& t) { return IsFinished(t.touch.phase); });
    // Multi-touch was switched off with several fingers down: of fingers 3, 5 and 7, 3 stays and
    // the others are ignored until they lift.
    if (!multiTouch_ && tracked_.size() > 1) {
        for (size_t i = 1; i < tracked_.size(); ++i) AddOnce(ignored_, tracked_[i].touch.fingerId);
        tracked_.resize(1);
    }
    for (Tracked& t : tracked_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2();
    }
    down_.reset();
    up_.reset();
    text_.clear();

    // Order is kept per finger and per key: after one event waits, the later
    // ones for the same finger or key wait too.
    deferred_.clear();
    edges_.clear();
    deferredFingers_.clear();
    KeySet deferredKeys;
    for (Event& e : pending_) {
        switch (e.kind) {
            case EventKind::Text:
                text_ += e.text;
                break;
            case EventKind::KeyDown:
            case EventKind::KeyUp: {
                size_t bit = 0;
                const bool known = KeyBit(e.key, kKeyCount, bit);
                // Press, release, press of one key in a single batch takes three frames: the first
                // press applies now, the release next frame and the second press after that.
                // Without deferredKeys the second press would be tried at once, find the key still
                // held and be lost as a repeat.
                if ((known && deferredKeys.test(bit)) || !ApplyKey(e)) {
                    if (known) deferredKeys.set(bit);
                    deferred_.push_back(std::move(e));
                }
                break;
            }
            default:
                if (Contains(deferredFingers_, e.fingerId) || !ApplyTouch(e, now)) {
                    AddOnce(deferredFingers_, e.fingerId);
                    deferred_.push_back(std::move(e));
                }
                break;
        }
    }
    // The events held back become the start of the next frame's queue, ahead of anything queued
    // later. The used-up list is cleared by the next Latch.
    std::swap(pending_, deferred_);

    for (Tracked& t : tracked_) {
        if (t.touch.phase == TouchPhase::Began) {
            t.touch.deltaTime = 0.0f;
            t.lastChange = now;
        } else {
            // Time since the touch last changed. Pressed at 1.00 and moved at 1.05 gives 0.05;
            // resting at 1.07 gives 0.02 and leaves lastChange alone, so a move at 1.10 gives 0.05
            // again.
            t.touch.deltaTime = static_cast<float>(now - t.lastChange);
            if (t.touch.phase != TouchPhase::Stationary) t.lastChange = now;
        }
    }
    // Remembered so that mousePosition stays put after the last finger is gone.
    if (!tracked_.empty()) lastPointer_ = tracked_.front().touch.position;
}

// Returns false only when the event must wait for the next frame. True means it is used up, which
// includes events that are dropped.
bool Input::ApplyTouch(const Event& e, double now) {
    const int id = e.fingerId;
    if (Contains(ignored_, id)) {
        // The lift ends the ignoring, so the same finger id can start a new touch afterwards.
        if (e.kind == EventKind::TouchUp || e.kind == EventKind::TouchCancel) std::erase(ignored_, id);
        return true;
    }
    Tracked* t = Find(id);
    switch (e.kind) {
        case EventKind::TouchDown: {
            if (t) {
                // Released this frame: the new press shows next frame. Otherwise a repeat.
                if (IsFinished(t->touch.phase)) return false;
                // A repeated press at another place counts as a move. During the Began frame only
                // the position follows, so that the press is not overwritten by Moved.
                if (t->touch.phase != TouchPhase::Began && !(t->touch.position == e.position)) {
                    t->touch.deltaPosition += e.position - t->touch.position;
                    t->touch.phase = TouchPhase::Moved;
                }
                t->touch.position = e.position;
                return true;
            }
            if (!multiTouch_ && !tracked_.empty()) {
                AddOnce(ignored_, id);
                return true;
            }
            Tracked fresh;
            fresh.touch.fingerId = id;
            fresh.touch.position = e.position;
            fresh.touch.phase = TouchPhase::Began;
            // Both times are Latch times, and the small tolerance lets a gap of exactly
            // kTapInterval pass despite rounding. A press close enough in time and place to the
            // last release continues its count, so 1 becomes 2; otherwise it starts again at 1.
            const bool again = lastTap_.valid && now - lastTap_.releasedAt <= kTapInterval + 1e-6 &&
                               Vector2::Distance(lastTap_.position, e.position) <= kTapRadius;
            fresh.touch.tapCount = again ? lastTap_.count + 1 : 1;
            fresh.lastChange = now;
            tracked_.push_back(fresh);
            AddOnce(edges_, id);
            return true;
        }
        case EventKind::TouchMove:
            if (!t) return true;  // never went down
            // The finger lifted in this frame and is no longer tracked at the next Latch, where
            // the test above drops the move.
            if (IsFinished(t->touch.phase)) return false;
            if (t->touch.phase != TouchPhase::Began) {
                t->touch.deltaPosition += e.position - t->touch.position;
                // Several moves in one frame add up in deltaPosition; a move to the same spot
                // leaves a resting finger Stationary.
                if (!(t->touch.deltaPosition == Vector2())) t->touch.phase = TouchPhase::Moved;
            }
            t->touch.position = e.position;
            return true;
        case EventKind::TouchUp:
        case EventKind::TouchCancel:
            if (!t) return true;
            if (Contains(edges_, id)) return false;  // pressed this frame: release next frame
            if (e.kind == EventKind::TouchUp) {
                t->touch.deltaPosition += e.position - t->touch.position;
                t->touch.position = e.position;
                t->touch.phase = TouchPhase::Ended;
                // Only a real lift can be continued as a multiple tap; a cancelled touch leaves
                // the previous record as it was.
                lastTap_ = LastTap{true, e.position, now, t->touch.tapCount};
            } else {
                t->touch.phase = TouchPhase::Canceled;
            }
            AddOnce(edges_, id);
            return true;
        default:
            return true;
    }
}

bool Input::ApplyKey(const Event& e) {
    size_t bit = 0;
    // Keys without a bit are used up here, since returning false would queue them again every
    // frame.
    if (e.key == KeyCode::None || !KeyBit(e.key, kKeyCount, bit)) return true;
    if (e.kind == EventKind::KeyDown) {
        if (held_.test(bit)) return true;  // a repeat
        // The release is what this frame shows, so the new press waits for the next.
        if (up_.test(bit)) return false;
        held_.set(bit);
        down_.set(bit);
        return true;
    }
    // A release of a key that is not held has nothing to end and is dropped.
    if (!held_.test(bit)) return true;
    if (down_.test(bit)) return false;  // pressed this frame: release next frame
    held_.reset(bit);
    up_.set(bit);
    return true;
}

// The cap makes switching multi-touch off count at once, before the next Latch trims tracked_.
size_t Input::ReportedCount() const { return multiTouch_ ? tracked_.size() : std::min<size_t>(tracked_.size(), 1); }

// ---- queries ---------------------------------------------------------------------

int Input::touchCount() {
    Input* in = Get();
    return in ? static_cast<int>(in->ReportedCount()) : 0;
}

Touch Input::GetTouch(int index) {
    Input* in = Get();
    if (in && index >= 0 && static_cast<size_t>(index) < in->ReportedCount())
        return in->tracked_[static_cast<size_t>(index)].touch;
    // Also reached when no engine is current, not only for a bad index.
    Debug::LogError("Input.GetTouch: no touch at index " + std::to_string(index));
    return Touch{};
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    if (Input* in = Get())
        for (size_t i = 0; i < in->ReportedCount(); ++i) out.push_back(in->tracked_[i].touch);
    return out;
}

bool Input::multiTouchEnabled() {
    Input* in = Get();
    // Reports true when there is no engine to ask.
    return !in || in->multiTouch_;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (Input* in = Get()) in->multiTouch_ = enabled;
}

Vector3 Input::mousePosition() {
    Input* in = Get();
    if (!in) return Vector3::zero();
    // The first tracked finger stands in for the mouse, here and in the button queries.
    if (!in->tracked_.empty()) return Vector3(in->tracked_.front().touch.position);
    return Vector3(in->lastPointer_);
}

bool Input::GetMouseButton(int button) {
    Input* in = Get();
    // Only button 0 exists. A finger released this frame stays in tracked_ until the next Latch,
    // so its phase has to be tested too.
    return in && button == 0 && !in->tracked_.empty() && !IsFinished(in->tracked_.front().touch.phase);
}

bool Input::GetMouseButtonDown(int button) {
    Input* in = Get();
    return in && button == 0 && !in->tracked_.empty() && in->tracked_.front().touch.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    Input* in = Get();
    // A cancelled touch counts as a button release as well, so a press that was seen also gets its
    // end.
    return in && button == 0 && !in->tracked_.empty() && IsFinished(in->tracked_.front().touch.phase);
}

bool Input::GetKey(KeyCode key) {
    Input* in = Get();
    return in && HasKey(in->held_, key);
}

bool Input::GetKeyDown(KeyCode key) {
    Input* in = Get();
    return in && HasKey(in->down_, key);
}

bool Input::GetKeyUp(KeyCode key) {
    Input* in = Get();
    return in && HasKey(in->up_, key);
}

bool Input::anyKey() {
    Input* in = Get();
    // A held touch counts as a key here, through mouse button 0.
    return in && (in->held_.any() || GetMouseButton(0));
}

bool Input::anyKeyDown() {
    Input* in = Get();
    return in && (in->down_.any() || GetMouseButtonDown(0));
}

std::string Input::inputString() {
    Input* in = Get();
    return in ? in->text_ : std::string();
}

}  // namespace engine
