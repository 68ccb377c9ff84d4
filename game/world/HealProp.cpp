#include "world/HealProp.h"

void HealProp::OnPickup(Motorcycle* motorcycle) {
    (void)motorcycle;
}

void HealProp::Declare(engine::ComponentDecl<HealProp>& d) {
    d.Name("HealProp").Base<engine::MonoBehaviour>().Field("healPercentage", &HealProp::healPercentage);
}
