/*
 * Holds the non-template helpers of OpenAsync: the choice of parent, which may still be null
 * without a root canvas, and the error log.
 */
#include "framework/LayoutOpener.h"

#include "engine/ui/Canvas.h"

engine::Transform* LayoutOpener::ParentOrRootCanvas(engine::Transform* parent) {
    if (parent) return parent;
    engine::Canvas* root = OrukUtils::RootCanvas();
    return root ? root->transform() : nullptr;
}

void LayoutOpener::ReportMissing(const std::string& name) {
    engine::Debug::LogError("Layout UI/Prefabs/" + name + " could not be opened; going on without the panel");
}
