#pragma once
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are pixels, origin at the
// bottom-left corner of the screen.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the last frame
    float deltaTime = 0.0f;  // seconds since this touch last changed
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 0;  // 1, or more for quick taps at the same place
};

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// Touches, the mouse and keys as the game sees them this frame.
//
// Everything arrives through InputInjector (the window layer, the automatic
// player and tests alike) and becomes visible at the start of the next
// frame: a touch shows Began on its first frame, Moved or Stationary while
// held, Ended (or Canceled) on the frame of its release and is gone after.
// A press and release that both land between two frames still show as Began
// and then Ended on two frames in a row; keys likewise give GetKeyDown and
// GetKeyUp on separate frames. The mouse is the first touch seen as one
// pointer: button 0, its position and its edges follow that touch.
//
// Each engine owns one Input (Engine::Service), latched by its FrameStart hook.
class Input {
public:
    static constexpr float kTapInterval = 0.3f;  // seconds from a release to the next press
    static constexpr float kTapRadius = 40.0f;   // pixels between them

    Input() = default;
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The running engine's input (hooked into its frame on first use); null without an engine.
    static Input* Current();

    static int touchCount();
    // Index 0..touchCount()-1; anything else is logged and gives an empty touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    // On by default. Off: only the first finger down is tracked and reported;
    // other fingers are ignored until they lift.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return true; }

    static Vector3 mousePosition();
    // Only button 0 exists (the first touch).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed during the last frame (UTF-8).
    static std::string inputString();

    // ---- fed by InputInjector ------------------------------------------------
    enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text };
    struct Event {
        EventKind kind = EventKind::TouchDown;
        int fingerId = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        std::string text;
    };
    void Queue(Event event);
    // Start of a frame: events queued since the last one become this frame's state.
    void Latch(double now);

private:
    struct Tracked {
        Touch touch;
        double lastChange = 0.0;
    };
    struct LastTap {
        bool valid = false;
        Vector2 position;
        double releasedAt = 0.0;
        int count = 0;
    };

    // One bit per key code; the sets are kept and cleared, never rebuilt.
    static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::F12) + 1;
    using KeySet = std::bitset<kKeyCount>;
    static bool HasKey(const KeySet& set, KeyCode key);

    void Attach(Engine& engine);
    Tracked* Find(int fingerId);
    // true: handled now; false: keep for the next frame.
    bool ApplyTouch(const Event& e, double now);
    bool ApplyKey(const Event& e);
    // Touches reported to the game: all, or only the first with multi-touch off.
    size_t ReportedCount() const;

    Engine* engine_ = nullptr;
    int hookId_ = 0;
    bool multiTouch_ = true;
    std::vector<Event> pending_;
    std::vector<Event> deferred_;      // events left for the next frame (storage kept)
    std::vector<Tracked> tracked_;     // in the order the fingers went down
    std::vector<int> ignored_;         // fingers dropped while multi-touch is off
    std::vector<int> edges_;           // fingers that began or ended this frame
    std::vector<int> deferredFingers_; // fingers with an event left for the next frame
    LastTap lastTap_;
    Vector2 lastPointer_;
    KeySet held_, down_, up_;
    std::string text_;
};

}  // namespace engine
