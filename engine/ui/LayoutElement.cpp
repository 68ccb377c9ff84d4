#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiFields.h"

namespace engine {

void LayoutElement::Deserialize(const Json& f, PrefabReader&) {
    using namespace uifields;
    Bool(f, "ignoreLayout", ignore);
    Float(f, "minWidth", minWidthValue);
    Float(f, "minHeight", minHeightValue);
    Float(f, "preferredWidth", preferredWidthValue);
    Float(f, "preferredHeight", preferredHeightValue);
    Float(f, "flexibleWidth", flexibleWidthValue);
    Float(f, "flexibleHeight", flexibleHeightValue);
    Int(f, "layoutPriority", priority);
    Enabled(f, *this);
}

}  // namespace engine
