/*
 * Feeds hand-made SDL events to the input handler and checks what the game then sees through
 * Input. Each event goes in through Handle() and becomes visible after engine_->Step(), so every
 * check follows a step.
 */
#include "RenderFixture.h"

#include "engine/input/Input.h"
#include "engine/render/SdlInput.h"

using namespace engine;

// Mouse presses, drags and releases reach the game as one touch, with
// positions measured from the bottom-left; Escape and the back key are both
// Escape.
TEST_F(RenderFixture, MouseBecomesOneTouchAndBackIsEscape) {
    SdlInput input;
    // SDL_Event is a union: the button, motion and key fields share memory, so the fields that
    // matter are filled in again whenever the kind of event changes.
    SDL_Event e{};
    auto send = [&](Uint32 type) {
        e.type = type;
        EXPECT_TRUE(input.Handle(e, device_->window(), kWidth, kHeight));
    };
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = 10;
    e.button.y = 40;
    send(SDL_MOUSEBUTTONDOWN);
    engine_->Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, kHeight - 40));

    e.motion.which = 0;
    e.motion.x = 30;
    e.motion.y = 40;
    send(SDL_MOUSEMOTION);
    engine_->Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, kHeight - 40));

    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    send(SDL_MOUSEBUTTONUP);
    engine_->Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one step and is gone in the next.
    engine_->Step();
    EXPECT_EQ(Input::touchCount(), 0);

    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        e = SDL_Event{};
        e.key.keysym.sym = key;
        send(SDL_KEYDOWN);
        engine_->Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << key;
        // Releasing the key between rounds lets the second key count as a new press.
        send(SDL_KEYUP);
        engine_->Step();
    }
}
