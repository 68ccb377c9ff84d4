#pragma once
#include <string>

namespace engine {

class GameObject;

// A readable text of an object tree, for tests and bug reports: one line per
// object (name, then "inactive", "layer N", "tag T" when not the defaults)
// and one indented line per component with its declared fields:
//
//   Panel layer 5
//     RectTransform position=(0, 0, 0) rotation=(0, 0, 0) scale=(1, 1, 1) ...
//     Image enabled=true color=#FFFFFFFF ...
//     ok inactive
//       Transform position=(0, 1, 0) ...
//
// References inside the tree are written as paths from its root.
class ObjectDump {
public:
    static std::string Text(const GameObject* root);
};

}  // namespace engine
