/*
 * Keeps at most one waiting cover reachable through a shared reference. Show either fades the
 * existing cover in or starts loading its prefab, and the component's Awake registers it and
 * starts the fade. Hide fades it out and destroys its object, after which OnDestroy clears the
 * reference so that a later Show loads a new one.
 */
#include "framework/WaittingDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"

namespace {
engine::Ref<WaittingDialog>& Live() {
    static engine::Ref<WaittingDialog> live;
    return live;
}
}  // namespace

WaittingDialog* WaittingDialog::instance() { return Live().get(); }

bool& WaittingDialog::loading() {
    static bool pending = false;
    return pending;
}

void WaittingDialog::Show() {
    if (WaittingDialog* dialog = instance()) {
        dialog->FadeIn();
        return;
    }
    if (loading()) return;  // one cover is on its way
    // Set before the load starts, so a callback that ran at once would still leave the flag
    // cleared.
    loading() = true;
    auto load = OrukUtils::GetTempHandle(kLayoutPath);
    load->Completed([](engine::PrefabLoad& op) {
        loading() = false;
        // A failed load, or a cover that appeared in the meantime, ends here; the flag is already
        // cleared, so Show can try again.
        if (!op.result || instance()) return;
        if (engine::GameObject* go = engine::Instantiate(op.result, nullptr)) go->AddComponent<WaittingDialog>();
    });
}

void WaittingDialog::Hide() {
    WaittingDialog* dialog = instance();
    if (!dialog) return;
    engine::CanvasGroup* group = dialog->mCanvasGroup.get();
    engine::GameObject* go = dialog->gameObject();
    // Without a canvas group there is nothing to fade, so the object goes at once.
    if (!group) {
        engine::Object::Destroy(go);
        return;
    }
    // Both fades are tied to the group, so the running one is stopped before it can fight over
    // alpha.
    engine::tween::Kill(group);
    engine::tween::DOFade([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, 0.0f, 0.3f,
                          group)
        .SetUpdate(true)
        .OnComplete([ref = engine::Ref<engine::GameObject>(go)] {
            // The object may have been destroyed by other means while the fade ran.
            if (ref) engine::Object::Destroy(ref.get());
        });
}

void WaittingDialog::Awake() {
    Live() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    mCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!mCanvasGroup) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    // The fade starts from the current alpha, so a new cover has to begin fully transparent.
    mCanvasGroup->alpha = 0.0f;
    FadeIn();
}

void WaittingDialog::FadeIn() {
    engine::CanvasGroup* group = mCanvasGroup.get();
    if (!group) return;
    engine::tween::Kill(group);
    engine::tween::DOFade([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, 1.0f, 0.3f,
                          group)
        .SetUpdate(true);
}

void WaittingDialog::OnDestroy() {
    // Only the registered cover clears the reference; another instance being destroyed must not
    // unregister it.
    if (Live().get() == this) Live() = nullptr;
    // The fade's lambdas hold a raw pointer to the group, so they must not outlive it.
    if (mCanvasGroup) engine::tween::Kill(mCanvasGroup.get());
}
