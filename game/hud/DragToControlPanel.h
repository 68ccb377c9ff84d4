#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The dimmed "drag to control" overlay over a frozen run, shown until the
// touch that resumes it. One overlay at most, loaded at once so a second
// Show can never add another; a Show during the hide's fade keeps it up.
class DragToControlPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<DragToControlPanel>& d) {
        d.Name("DragToControlPanel").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/DragToControlPanel";

    static void Show();
    static void Hide();
    // The overlay is up or on its way (shown and not hidden since).
    static bool shown();
    static DragToControlPanel* instance();

    void OnDestroy() override;

private:
    void Tint();
    void FadeOut();
};
