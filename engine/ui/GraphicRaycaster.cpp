/*
 * Finds the graphics under a screen point and orders them by what lies on top. RaycastAll picks
 * the canvases that have their own draw order, asks For which raycaster serves each one, and lets
 * RaycastCanvas append the hits. RaycastCanvas fills a Walk and hands it to the recursive Visit,
 * which numbers graphics in draw order and leaves the final hit test to Graphic::Raycast. Sorting
 * happens once, after all canvases have been gathered.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/ComponentDecl.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// State of one walk over one canvas, passed by reference so that `depth` keeps counting across
// siblings and children.
struct Walk {
    const Canvas* canvas;
    const Camera* cam;
    Vector2 sp;
    bool ignoreReversed;
    std::vector<RaycastResult>* out;
    int depth = 0;
    int sortingOrder = 0;
    bool overlay = true;
    float cameraDepth = 0.0f;
};

void Visit(const Transform* t, Walk& w, bool isRoot) {
    const GameObject* go = t->gameObject();
    // An inactive object ends the whole branch; its graphics take no depth number.
    if (!go->activeInHierarchy()) return;
    // The starting canvas may itself override sorting, so without the isRoot exception its walk
    // would end at once.
    if (!isRoot)
        if (const Canvas* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    if (const Graphic* g = go->GetComponent<Graphic>()) {
        // Counted before the hit test, so numbers follow the hierarchy whether hit or not: a panel
        // gets 0, its button 1, the button's label 2, and the label sorts first.
        const int depth = w.depth++;
        if (g->Raycast(w.sp, w.cam)) {
            const Vector3 forward = t->rotation() * Vector3::forward();
            const Vector3 viewDir = w.cam ? w.cam->transform()->forward() : Vector3::forward();
            // Positive when the graphic faces the same way as the view. One turned by 180 degrees
            // gives -1 and is dropped, as is one seen exactly edge-on (0).
            bool keep = !w.ignoreReversed || Vector3::Dot(forward, viewDir) > 0.0f;
            float distance = 0.0f;
            Vector3 world;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), w.sp, w.cam, world);
            if (w.cam) {
                // Measured along the camera's forward axis, not as a straight line to the point; a
                // negative value lies behind the camera.
                distance = Vector3::Dot(world - w.cam->transform()->position(), viewDir);
                keep = keep && distance >= 0.0f;
            }
            if (keep) {
                RaycastResult r;
                r.gameObject = const_cast<GameObject*>(go);
                r.depth = depth;
                r.distance = distance;
                r.sortingOrder = w.sortingOrder;
                r.overlay = w.overlay;
                r.cameraDepth = w.cameraDepth;
                r.worldPosition = world;
                r.screenPosition = w.sp;
                w.out->push_back(r);
            }
        }
    }
    for (const Transform* c : t->children()) Visit(c, w, false);
}

}  // namespace

void GraphicRaycaster::RaycastCanvas(const Canvas* canvas, const Vector2& sp, bool ignoreReversed,
                                     std::vector<RaycastResult>& results) {
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Walk w{canvas, canvas->eventCamera(), sp, ignoreReversed, &results};
    const Canvas* root = canvas->rootCanvas();
    // A camera canvas without a camera counts as an overlay.
    w.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                (root->renderMode == RenderMode::ScreenSpaceCamera && !w.cam);
    w.cameraDepth = w.cam ? w.cam->depth : 0.0f;
    w.sortingOrder = canvas->renderOrder();
    if (w.overlay) w.cam = nullptr;
    Visit(canvas->transform(), w, true);
}

GraphicRaycaster* GraphicRaycaster::For(const Canvas* canvas) {
    for (const Transform* t = canvas ? canvas->transform() : nullptr; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go->GetComponent<Canvas>()) continue;
        // The first canvas object with a raycaster decides. If that raycaster is disabled the
        // answer is null, and the search doesn't go on to a higher one.
        if (auto* r = go->GetComponent<GraphicRaycaster>()) return r->isActiveAndEnabled() ? r : nullptr;
    }
    return nullptr;
}

void GraphicRaycaster::RaycastAll(const Vector2& sp, std::vector<RaycastResult>& results) {
    results.clear();
    UiSystem* ui = UiSystem::Get();
    if (!ui) return;
    const std::vector<Canvas*> canvases = ui->canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const Canvas* c = canvases[i];
        // A canvas sorted by another one is skipped, because the walk of that other canvas already
        // covers its graphics.
        if (!c->isActiveAndEnabled() || c->sortingCanvas() != c) continue;
        const GraphicRaycaster* r = For(c);
        if (!r) continue;
        const size_t start = results.size();
        RaycastCanvas(c, sp, r->ignoreReversedGraphics, results);
        // Stamps just the hits added by this canvas; the sort needs the index to tell canvases
        // apart.
        for (size_t k = start; k < results.size(); ++k) results[k].canvasIndex = static_cast<int>(i);
    }
    // Overlays come before camera canvases, and sorting order outranks distance: order 5 beats
    // order 0 even when further away. Hits on the same canvas compare by depth, later drawn first.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvasIndex == b.canvasIndex) return a.depth > b.depth;
        if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
        return a.canvasIndex > b.canvasIndex;
    });
}

void GraphicRaycaster::Declare(ComponentDecl<GraphicRaycaster>& d) {
    d.Name("GraphicRaycaster").Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics).Base<Behaviour>();
}

}  // namespace engine
