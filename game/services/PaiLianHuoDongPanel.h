#pragma once
#include <memory>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The promotional pop-up: the activity's picture (tapping it opens the
// activity's link once the picture has arrived) and a close button.
class PaiLianHuoDongPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<PaiLianHuoDongPanel>& d);

    static constexpr const char* kPrefabPath = "PaiLianHuoDong";

    engine::Ref<engine::Button> displayIconImage;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> showImage;
    std::string pathUrl;

    void Awake() override;
    void InitPanel(std::shared_ptr<engine::Sprite> image, const std::string& url);
    void Close();
    void toUrl();
};
