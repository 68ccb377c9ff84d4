/*
 * Heals the rider, plays the pickup sound and destroys the prop.
 */
#include "world/HealProp.h"

#include "engine/scene/GameObject.h"
#include "framework/SampleSound2D.h"
#include "world/Motorcycle.h"

void HealProp::OnPickup(Motorcycle* motorcycle) {
    // Without a motorcycle the sound and the destruction still follow.
    if (motorcycle) motorcycle->Heal_Percentage(healPercentage);
    SampleSound2D::PlayEffect("1032");
    engine::Object::Destroy(gameObject());
}

void HealProp::Declare(engine::ComponentDecl<HealProp>& d) {
    d.Name("HealProp").Base<engine::MonoBehaviour>().Field("healPercentage", &HealProp::healPercentage);
}
