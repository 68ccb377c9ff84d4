#pragma once
#include <memory>
#include <string>

class ThemeTemplate;
namespace engine {
class Material;
}

// A theme row with the look it gives the scene: fog, skybox, shadows and
// view distance. Themes of the play list are linked in a ring by `next`.
class Theme {
public:
    explicit Theme(std::shared_ptr<const ThemeTemplate> row);

    const std::shared_ptr<const ThemeTemplate>& templateRow() const { return template_; }
    int LevelCount() const;
    std::shared_ptr<Theme> next() const { return next_.lock(); }
    void SetNext(const std::shared_ptr<Theme>& theme) { next_ = theme; }
    // The skybox once loaded (cached for the next set-up).
    std::shared_ptr<engine::Material> skybox() const { return *skybox_; }

    // Fog colour, skybox (loaded once, asynchronously), fog distances,
    // shadows of the first light and the main camera's far clip.
    void SetupGlobalEnvironment();

    // The skybox's asset key: "Assets/Game/Resources_moved/" + skybox + ".mat".
    static std::string SkyboxKey(const ThemeTemplate& row);

private:
    std::shared_ptr<const ThemeTemplate> template_;
    std::weak_ptr<Theme> next_;
    // Shared with a load in flight, which fills it when it completes.
    std::shared_ptr<std::shared_ptr<engine::Material>> skybox_;
};
