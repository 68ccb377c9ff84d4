#pragma once
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Cross-promotion client ("more games"). It knows no promotion until its
// service has answered, so it shows nothing.
class MoreGameManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MoreGameManager>& d) {
        d.Name("MoreGameManager").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kVersion = "1.0.0";

    // Once per process: the API key, the channel name and the version text;
    // later calls do nothing.
    static void Setup(const std::string& apiKey, const std::string& channel);
    static bool isSetup();
    static const std::string& apiKey();
    static const std::string& channel();
    static const std::string& versionText();

    // The client; created on a new object "__moregamemanager__" when none exists.
    static MoreGameManager* Instance();

    // The promotion view for `site`, or nothing while no promotion is known.
    engine::GameObject* ShowWithSite(const std::string& site, const std::string& path, engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

    static void ResetForTests();
};
