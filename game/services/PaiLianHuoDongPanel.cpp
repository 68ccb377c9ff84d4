/*
 * Wires the pop-up's buttons and holds what they act on. Awake attaches the listeners; InitPanel
 * later supplies the picture and the link, and until then a tap on the picture does nothing.
 */
#include "services/PaiLianHuoDongPanel.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

void PaiLianHuoDongPanel::Awake() {
    // A button reference left unset in the layout is skipped, and the other one is still wired.
    if (closeBtn) closeBtn->onClick.AddListener(this, [this] { Close(); });
    if (displayIconImage) displayIconImage->onClick.AddListener(this, [this] { toUrl(); });
}

void PaiLianHuoDongPanel::InitPanel(std::shared_ptr<engine::Sprite> image, const std::string& url) {
    if (showImage) showImage->sprite = std::move(image);
    pathUrl = url;
}

void PaiLianHuoDongPanel::Close() { engine::Object::Destroy(gameObject()); }

void PaiLianHuoDongPanel::toUrl() {
    if (!pathUrl.empty()) engine::Application::OpenURL(pathUrl);
}

void PaiLianHuoDongPanel::Declare(engine::ComponentDecl<PaiLianHuoDongPanel>& d) {
    d.Name("PaiLianHuoDongPanel").Base<engine::MonoBehaviour>();
    d.Field("displayIconImage", &PaiLianHuoDongPanel::displayIconImage)
        .Field("closeBtn", &PaiLianHuoDongPanel::closeBtn)
        .Field("showImage", &PaiLianHuoDongPanel::showImage);
}
