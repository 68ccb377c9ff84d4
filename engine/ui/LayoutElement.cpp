/*
 * Binds the prefab keys of LayoutElement to the members its getters return.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/ComponentDecl.h"

namespace engine {

// Keys and member names differ, as with "ignoreLayout" and ignore. The strings are what prefabs
// contain, so members can be renamed freely but keys cannot.
void LayoutElement::Declare(ComponentDecl<LayoutElement>& d) {
    d.Name("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignore)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority)
        .Base<Behaviour>();
}

}  // namespace engine
