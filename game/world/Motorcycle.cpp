#include "world/Motorcycle.h"

#include "world/GameWorldMap.h"

engine::Event<engine::Vector3, engine::Vector3, int, std::string> Motorcycle::onStepGround;

void Motorcycle::Declare(engine::ComponentDecl<Motorcycle>& d) {
    d.Name("Motorcycle").Base<engine::MonoBehaviour>();
}

Motorcycle::Motorcycle() = default;
Motorcycle::~Motorcycle() = default;

Driver* Motorcycle::driver() const { return mDriver.get(); }
void Motorcycle::set_driver(Driver*) {}
GameWorldMap* Motorcycle::gameWorldMap() const { return mGameWorldMap.get(); }
void Motorcycle::set_gameWorldMap(GameWorldMap* value) { mGameWorldMap = value; }

engine::Transform* Motorcycle::MapTransform(GameWorldMap* map) { return map ? map->transform() : nullptr; }

engine::Transform* Motorcycle::transform() const { return engine::MonoBehaviour::transform(); }
engine::GameObject* Motorcycle::gameObject() const { return engine::MonoBehaviour::gameObject(); }

void Motorcycle::Init(GameWorldMap* map) { set_gameWorldMap(map); }
void Motorcycle::LateUpdate() {}
void Motorcycle::OnDestroy() {}
void Motorcycle::FixedUpdate() {}
void Motorcycle::Play() { isPlaying = true; }
void Motorcycle::Stop() { isPlaying = false; }
void Motorcycle::ShowEmoji(bool) {}
void Motorcycle::MarkRevenged() {}
void Motorcycle::UnmarkRevenged() {}
void Motorcycle::RankChanged() {}

void Motorcycle::SetAttribute(int) {}
void Motorcycle::SetAttribute(std::shared_ptr<const MotorcycleAttributeTemplate> row) { set_attribute(std::move(row)); }
bool Motorcycle::CapacityUnlocked() const { return false; }
VehicleType Motorcycle::vehicleType() const { return VehicleType::motor; }
bool Motorcycle::isAI() const { return groupID != 0; }
