#include "services/PaiLianHuoDongPanel.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"

void PaiLianHuoDongPanel::Awake() {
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

void PaiLianHuoDongPanel::Deserialize(const engine::Json& fields, engine::PrefabReader& reader) {
    if (fields.contains("displayIconImage")) reader.ReadRef(fields["displayIconImage"], displayIconImage);
    if (fields.contains("closeBtn")) reader.ReadRef(fields["closeBtn"], closeBtn);
    if (fields.contains("showImage")) reader.ReadRef(fields["showImage"], showImage);
}
