/*
 * Uses the object name of each text as its string key, so the layout itself decides which texts
 * are filled.
 */
#include "activities/PanelTexts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameText.h"

void PanelTexts::FillAll(engine::GameObject* root) {
    if (!root) return;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
        const std::string& name = text->gameObject()->name;
        if (!name.empty() && name[0] == '@') text->text = GameText::Get(name);
    }
}
