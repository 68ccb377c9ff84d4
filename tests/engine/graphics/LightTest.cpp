// A light's kind is read from "lightType": "type" names the component itself.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/graphics/Light.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PrefabReader.h"

using namespace engine;

namespace {

TEST(LightFields, KindComesFromLightTypeAndTheComponentTypeIsNotMistakenForIt) {
    Engine engine;
    // The reader finds a component by its type name, so Light has to be registered before the
    // prefab is built.
    ComponentRegistry::Instance().Register<Light>();
    LogCapture log;
    // Both keys are present on purpose: "type" selects the component, and only "lightType" may set
    // the kind.
    const Json root = Json::parse(R"({"name": "lamp", "components": [
        {"type": "Light", "lightType": "Spot", "shadows": "Soft", "intensity": 0.8}]})");
    GameObject* go = PrefabReader::BuildAsset(root, "lamp.prefab");
    ASSERT_NE(go, nullptr);
    const Light* light = go->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, LightType::Spot);
    EXPECT_EQ(light->shadows, LightShadows::Soft);
    EXPECT_FLOAT_EQ(light->intensity, 0.8f);
    // Messages about the asset would carry its name, so its absence shows that "type" was not
    // reported as a bad light kind.
    EXPECT_FALSE(log.Contains("lamp.prefab")) << log.All();
}

}  // namespace
