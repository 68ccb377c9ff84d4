#pragma once

// Delays between login attempts after a failure: 1 s, doubling each time,
// capped at 30 s; a success starts over.
class LoginBackoff {
public:
    static constexpr float kFirstDelay = 1.0f;
    static constexpr float kMaxDelay = 30.0f;

    // The delay before the next attempt; each call doubles the following one.
    float NextDelay();
    void Reset() { next_ = kFirstDelay; }
    float peek() const { return next_; }

private:
    float next_ = kFirstDelay;
};
