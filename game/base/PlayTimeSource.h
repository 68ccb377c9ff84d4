#pragma once

// What the bridge asks of the play-time tracker on its object: the total
// time in the game over all runs, in seconds.
class PlayTimeSource {
public:
    virtual ~PlayTimeSource() = default;
    virtual float TotalOnlineTime() const = 0;
};
