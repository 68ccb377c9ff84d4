#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

// A full-screen waiting cover that survives scene loads; fades in on Show
// and out (then goes away) on Hide, on unscaled time.
class WaittingDialog : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<WaittingDialog>& d) {
        d.Name("WaittingDialog").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kLayoutPath = "Prefabs/WaittingDialog";

    static WaittingDialog* instance();
    static void Show();
    static void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    void FadeIn();
    static bool& loading();

    engine::Ref<engine::CanvasGroup> mCanvasGroup;
};
