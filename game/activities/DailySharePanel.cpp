#include "activities/DailySharePanel.h"

#include "framework/LayoutOpener.h"

void DailySharePanel::Create(engine::Transform* parent) {
    LayoutOpener::OpenAsync<DailySharePanel>(kLayout, parent, nullptr, nullptr);
}
