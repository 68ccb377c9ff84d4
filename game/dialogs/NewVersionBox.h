#pragma once
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The new-version prompt, offered when the remote parameters name a newer
// version ("lastVersion": version, content, url).
class NewVersionBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<NewVersionBox>& d) {
        d.Name("NewVersionBox").Base<engine::MonoBehaviour>();
    }

    // Shows the box for a newer remote version; a missing or bad entry is
    // logged as "VersionUpgradeDialog => ..." and nothing is shown.
    static NewVersionBox* Show();
    // 1 when v2 is newer than v1, 0 when the texts are equal, -1 otherwise.
    // Throws std::invalid_argument for a part that is not a number.
    static int CompareVersion(const std::string& v1, const std::string& v2);

    void Init(const std::string& content, const std::string& url);
    void OnPressClose();
    void OnPressUpgrade();

    const std::string& content() const { return content_; }
    const std::string& url() const { return url_; }

private:
    std::string content_;
    std::string url_;
};
