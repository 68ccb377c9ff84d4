#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

Input* Get() { return Input::Current(); }

}  // namespace

Input::~Input() {
    if (engine_ && hookId_) engine_->RemoveHook(hookId_);
}

Input* Input::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Input& input = engine->Service<Input>();
    if (!input.engine_) input.Attach(*engine);
    return &input;
}

void Input::Attach(Engine& engine) {
    engine_ = &engine;
    hookId_ = engine.AddHook(Engine::HookPoint::FrameStart, [this] { Latch(Time::unscaledTimeAsDouble()); });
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
    if (!multiTouch_ && tracked_.size() > 1) {
        for (size_t i = 1; i < tracked_.size(); ++i) ignored_.insert(tracked_[i].touch.fingerId);
        tracked_.resize(1);
    }
    for (Tracked& t : tracked_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2();
    }
    down_.clear();
    up_.clear();
    text_.clear();

    std::vector<Event> later;
    std::set<int> edges;         // fingers that began or ended this frame
    std::set<int> laterFingers;  // order is kept per finger
    std::set<KeyCode> laterKeys;
    for (Event& e : pending_) {
        switch (e.kind) {
            case EventKind::Text:
                text_ += e.text;
                break;
            case EventKind::KeyDown:
            case EventKind::KeyUp:
                if (laterKeys.count(e.key) || !ApplyKey(e)) {
                    laterKeys.insert(e.key);
                    later.push_back(std::move(e));
                }
                break;
            default:
                if (laterFingers.count(e.fingerId) || !ApplyTouch(e, now, edges)) {
                    laterFingers.insert(e.fingerId);
                    later.push_back(std::move(e));
                }
                break;
        }
    }
    pending_ = std::move(later);

    for (Tracked& t : tracked_) {
        if (t.touch.phase == TouchPhase::Began) {
            t.touch.deltaTime = 0.0f;
            t.lastChange = now;
        } else {
            t.touch.deltaTime = static_cast<float>(now - t.lastChange);
            if (t.touch.phase != TouchPhase::Stationary) t.lastChange = now;
        }
    }
    if (!tracked_.empty()) lastPointer_ = tracked_.front().touch.position;
}

bool Input::ApplyTouch(const Event& e, double now, std::set<int>& edges) {
    const int id = e.fingerId;
    if (ignored_.count(id)) {
        if (e.kind == EventKind::TouchUp || e.kind == EventKind::TouchCancel) ignored_.erase(id);
        return true;
    }
    Tracked* t = Find(id);
    switch (e.kind) {
        case EventKind::TouchDown: {
            if (t) {
                // Released this frame: the new press shows next frame. Otherwise a repeat.
                if (IsFinished(t->touch.phase)) return false;
                if (t->touch.phase != TouchPhase::Began && !(t->touch.position == e.position)) {
                    t->touch.deltaPosition += e.position - t->touch.position;
                    t->touch.phase = TouchPhase::Moved;
                }
                t->touch.position = e.position;
                return true;
            }
            if (!multiTouch_ && !tracked_.empty()) {
                ignored_.insert(id);
                return true;
            }
            Tracked fresh;
            fresh.touch.fingerId = id;
            fresh.touch.position = e.position;
            fresh.touch.phase = TouchPhase::Began;
            const bool again = lastTap_.valid && now - lastTap_.releasedAt <= kTapInterval + 1e-6 &&
                               Vector2::Distance(lastTap_.position, e.position) <= kTapRadius;
            fresh.touch.tapCount = again ? lastTap_.count + 1 : 1;
            fresh.lastChange = now;
            tracked_.push_back(fresh);
            edges.insert(id);
            return true;
        }
        case EventKind::TouchMove:
            if (!t) return true;  // never went down
            if (IsFinished(t->touch.phase)) return false;
            if (t->touch.phase != TouchPhase::Began) {
                t->touch.deltaPosition += e.position - t->touch.position;
                if (!(t->touch.deltaPosition == Vector2())) t->touch.phase = TouchPhase::Moved;
            }
            t->touch.position = e.position;
            return true;
        case EventKind::TouchUp:
        case EventKind::TouchCancel:
            if (!t) return true;
            if (edges.count(id)) return false;  // pressed this frame: release next frame
            if (e.kind == EventKind::TouchUp) {
                t->touch.deltaPosition += e.position - t->touch.position;
                t->touch.position = e.position;
                t->touch.phase = TouchPhase::Ended;
                lastTap_ = LastTap{true, e.position, now, t->touch.tapCount};
            } else {
                t->touch.phase = TouchPhase::Canceled;
            }
            edges.insert(id);
            return true;
        default:
            return true;
    }
}

bool Input::ApplyKey(const Event& e) {
    if (e.key == KeyCode::None) return true;
    if (e.kind == EventKind::KeyDown) {
        if (held_.count(e.key)) return true;  // a repeat
        if (up_.count(e.key)) return false;
        held_.insert(e.key);
        down_.insert(e.key);
        return true;
    }
    if (!held_.count(e.key)) return true;
    if (down_.count(e.key)) return false;  // pressed this frame: release next frame
    held_.erase(e.key);
    up_.insert(e.key);
    return true;
}

std::vector<const Touch*> Input::Reported() const {
    std::vector<const Touch*> out;
    for (const Tracked& t : tracked_) {
        out.push_back(&t.touch);
        if (!multiTouch_) break;
    }
    return out;
}

// ---- queries ---------------------------------------------------------------------

int Input::touchCount() {
    Input* in = Get();
    return in ? static_cast<int>(in->Reported().size()) : 0;
}

Touch Input::GetTouch(int index) {
    Input* in = Get();
    if (in) {
        auto list = in->Reported();
        if (index >= 0 && index < static_cast<int>(list.size())) return *list[static_cast<size_t>(index)];
    }
    Debug::LogError("Input.GetTouch: no touch at index " + std::to_string(index));
    return Touch{};
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    if (Input* in = Get())
        for (const Touch* t : in->Reported()) out.push_back(*t);
    return out;
}

bool Input::multiTouchEnabled() {
    Input* in = Get();
    return !in || in->multiTouch_;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (Input* in = Get()) in->multiTouch_ = enabled;
}

Vector3 Input::mousePosition() {
    Input* in = Get();
    if (!in) return Vector3::zero();
    if (!in->tracked_.empty()) return Vector3(in->tracked_.front().touch.position);
    return Vector3(in->lastPointer_);
}

bool Input::GetMouseButton(int button) {
    Input* in = Get();
    return in && button == 0 && !in->tracked_.empty() && !IsFinished(in->tracked_.front().touch.phase);
}

bool Input::GetMouseButtonDown(int button) {
    Input* in = Get();
    return in && button == 0 && !in->tracked_.empty() && in->tracked_.front().touch.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    Input* in = Get();
    return in && button == 0 && !in->tracked_.empty() && IsFinished(in->tracked_.front().touch.phase);
}

bool Input::GetKey(KeyCode key) {
    Input* in = Get();
    return in && in->held_.count(key) > 0;
}

bool Input::GetKeyDown(KeyCode key) {
    Input* in = Get();
    return in && in->down_.count(key) > 0;
}

bool Input::GetKeyUp(KeyCode key) {
    Input* in = Get();
    return in && in->up_.count(key) > 0;
}

bool Input::anyKey() {
    Input* in = Get();
    return in && (!in->held_.empty() || GetMouseButton(0));
}

bool Input::anyKeyDown() {
    Input* in = Get();
    return in && (!in->down_.empty() || GetMouseButtonDown(0));
}

std::string Input::inputString() {
    Input* in = Get();
    return in ? in->text_ : std::string();
}

}  // namespace engine
