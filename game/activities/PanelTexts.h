#pragma once

namespace engine {
class GameObject;
}

// Fills the fixed texts of an entry panel: every text below `root`, hidden
// ones too (the buttons a state brings up later, the card templates that
// are copied), whose object name begins with "@" gets its string.
class PanelTexts {
public:
    static void FillAll(engine::GameObject* root);
};
