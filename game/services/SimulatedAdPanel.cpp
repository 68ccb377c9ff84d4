/*
 * Builds and runs a full-screen simulated ad on an object of its own. Present creates the panel,
 * gives it the callback and the timing, builds its widgets and records it as the live one. Update
 * adds up unscaled time, and Refresh turns the sum into the countdown text, the close button and
 * at last the automatic close. The button and the timer both end in Close, while OnDestroy covers
 * a panel removed in another way; both paths go through Finish, which empties the callback before
 * running it.
 */
#include "services/SimulatedAdPanel.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The one slot shared by Present, Live and OnDestroy; it is empty until the first panel is
// presented.
engine::Ref<SimulatedAdPanel>& LivePanel() {
    static engine::Ref<SimulatedAdPanel> live;
    return live;
}

// With equal anchors the size is the real size; with anchors apart it is added to the span between
// them. The banner, anchored from (0, 1) to (1, 1) with size (0, 120), is as wide as its parent
// and 120 high.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 size = {}, engine::Vector2 position = {}) {
    auto* rt = engine::GameObject::Create(name, parent)->ReplaceTransform<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Image* Fill(engine::RectTransform* rt, const engine::Color& color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size, const engine::Color& color) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // Text takes no touches, so a press on the "X" label reaches the button beneath it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

SimulatedAdPanel* SimulatedAdPanel::Live() { return LivePanel().get(); }

SimulatedAdPanel* SimulatedAdPanel::Present(bool rewarded, std::function<void()> finished, Timing timing) {
    // Destroyed at once and not at the end of the frame, so the old panel's OnDestroy runs its
    // callback and clears the slot before the new panel exists.
    if (SimulatedAdPanel* open = Live()) engine::Object::DestroyImmediate(open->gameObject());
    auto* root = engine::GameObject::Create("SimulatedAdPanel");
    root->ReplaceTransform<engine::RectTransform>();
    engine::Object::DontDestroyOnLoad(root);
    auto* panel = root->AddComponent<SimulatedAdPanel>();
    // These are set before Build, which chooses colours and texts by rewarded_ and already reads
    // timing_ through Refresh.
    panel->rewarded_ = rewarded;
    panel->finished_ = std::move(finished);
    panel->timing_ = timing;
    panel->Build();
    LivePanel() = panel;
    return panel;
}

void SimulatedAdPanel::Build() {
    engine::GameObject* root = gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720.0f, 1280.0f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* top = root->transform();

    // The backdrop takes every touch, so nothing behind the ad is pressed.
    Fill(Rect("Backdrop", top, {0, 0}, {1, 1}), engine::Color(0.05f, 0.07f, 0.16f, 1.0f));
    Fill(Rect("Banner", top, {0, 1}, {1, 1}, {0, 120}, {0, -60}), engine::Color(0.95f, 0.75f, 0.1f, 1.0f))
        ->raycastTarget = false;
    Label(Rect("Mark", top, {0, 1}, {1, 1}, {0, 120}, {0, -60}), kMark, 56, engine::Color::black());
    Fill(Rect("Picture", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 520}, {0, 60}),
         rewarded_ ? engine::Color(0.2f, 0.6f, 0.95f, 1.0f) : engine::Color(0.85f, 0.3f, 0.55f, 1.0f))
        ->raycastTarget = false;
    Label(Rect("Kind", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 120}, {0, 60}),
          rewarded_ ? "Rewarded video" : "Interstitial", 48, engine::Color::white());
    Label(Rect("Note", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {660, 80}, {0, -260}),
          rewarded_ ? "Watch to the end for your reward" : "The game goes on when this closes", 30,
          engine::Color(0.8f, 0.85f, 0.95f, 1.0f));
    mCountdownText = Label(Rect("Countdown", top, {0.5f, 0}, {0.5f, 0}, {400, 100}, {0, 160}), "", 44,
                           engine::Color::white());

    // With a centred pivot the button's top edge lies 184 - 48 = 136 below the screen's top, 16
    // clear of the banner, and its right edge is 64 - 48 = 16 from the side.
    engine::RectTransform* close = Rect("Close", top, {1, 1}, {1, 1}, {96, 96}, {-64, -184});
    Fill(close, engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
    close->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(this, &SimulatedAdPanel::Close);
    Label(Rect("X", close, {0, 0}, {1, 1}), "X", 56, engine::Color::black());
    close->gameObject()->SetActive(false);
    mCloseButton = close->gameObject();
    // Fills in the countdown at once, so the label is not empty until the first Update.
    Refresh();
}

bool SimulatedAdPanel::closeShown() const { return elapsed_ >= timing_.countdownSeconds; }

// Rounds up, so 4.2 seconds left reads 5 and the text never says 0 while the countdown runs. The
// lower limit covers the time after it.
int SimulatedAdPanel::secondsLeft() const {
    return std::max(0, static_cast<int>(std::ceil(timing_.countdownSeconds - elapsed_)));
}

void SimulatedAdPanel::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    Refresh();
}

void SimulatedAdPanel::Refresh() {
    if (engine::Text* text = mCountdownText.get())
        text->text = closeShown() ? std::string() : "Close in " + std::to_string(secondsLeft()) + " s";
    if (engine::GameObject* close = mCloseButton.get(); close && closeShown() && !close->activeSelf())
        close->SetActive(true);
    // With the default timing the button appears at 5 seconds and the panel closes itself at 8.
    if (elapsed_ >= timing_.countdownSeconds + timing_.autoCloseSeconds) Close();
}

void SimulatedAdPanel::Close() {
    // Finish leaves finished_ empty, so a second press or the timer on a panel already closing
    // stops here.
    if (!closeShown() || !finished_) return;
    Finish();
    engine::Object::Destroy(gameObject());
}

// The callback leaves the member before it runs, so a Finish reached from inside it, or later from
// OnDestroy, finds nothing to call. The explicit nullptr is needed because a moved-from
// std::function has unspecified content.
void SimulatedAdPanel::Finish() {
    std::function<void()> finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished();
}

void SimulatedAdPanel::OnDestroy() {
    // Clears the slot only if it still holds this panel, so a newer one is not forgotten.
    if (LivePanel().get() == this) LivePanel() = nullptr;
    Finish();
}
