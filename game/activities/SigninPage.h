#pragma once
#include <array>
#include <functional>
#include <vector>

#include "data/config/SigninTemplate.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The sign-in calendar: one reward a day in the order of the sign-in table,
// five days in view. A coin or gem day is claimed plainly or multiplied by a
// rewarded video; a weapon or motorcycle day becomes owned and selected, and
// onChanged(true) follows a weapon, onChanged(false) a motorcycle. Between
// claims the page counts down to the next local midnight.
class SigninPage : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<SigninPage>& d);

    static constexpr const char* kLayout = "SigninPanel";
    static constexpr int kSlots = 5;

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void(bool)> changed);

    engine::Event<bool> onChanged;

    void Awake() override;
    // Shows the days around the claimed count and the claim area's state.
    void RefreshPage();
    // The window of five days holding day `signinTimes` + 1 (the last five once all are claimed).
    void RefreshItems(int signinTimes);
    // The countdown; at 0 the claim is offered again.
    void Tick();
    // Pays today's reward `multiple` times (the item days once) and moves to the next day.
    void GetRewards(int multiple);
    void OnClickGet() { GetRewards(1); }
    void OnClickGetfree();

    // The first day of the window for `signinTimes` claimed days out of `rows`.
    static int WindowStart(int signinTimes, int rows);
    static std::string Countdown(int64_t seconds);

private:
    engine::GameObject* Child(const char* name) const;
    engine::GameObject* Parent(const char* name) const;
    void Bind(const char* name, std::function<void(SigninPage&)> handler);
    void RefreshSlot(engine::GameObject* slot, const SigninTemplate* row, int day, bool due, bool claimed);

    std::vector<SigninTemplate::Ref> rows_;
    std::array<engine::Ref<engine::GameObject>, kSlots> items_;
};
