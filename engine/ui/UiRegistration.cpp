/*
 * Fills the tables that turn names in data into live objects: component types go to
 * ComponentRegistry, and readers for Texture2D and Sprite go to AssetLoaders. Both readers claim
 * the .png extension and are told apart by the type they are registered for. Materials receive a
 * callback that loads through Resources::Load, so their textures come by way of the Texture2D
 * reader set up just before.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/scene/AssetLoaders.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<RectTransform>();
    r.Register<Camera>();
    r.Register<Canvas>();
    r.Register<CanvasScaler>();
    r.Register<CanvasGroup>();
    r.Register<GraphicRaycaster>();
    r.Register<Image>();
    r.Register<RawImage>();
    r.Register<Text>();
    r.Register<Shadow>();
    r.Register<Outline>();
    r.Register<Mask>();
    r.Register<RectMask2D>();
    r.Register<Selectable>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<ToggleGroup>();
    r.Register<Slider>();
    r.Register<Scrollbar>();
    r.Register<ScrollRect>();
    r.Register<HorizontalLayoutGroup>();
    r.Register<VerticalLayoutGroup>();
    r.Register<GridLayoutGroup>();
    r.Register<ContentSizeFitter>();
    r.Register<LayoutElement>();
    r.Register<InputField>();
    r.Register<Dropdown>();
    r.Register<SafeAreaFitter>();

    AssetLoaders& loaders = AssetLoaders::Instance();
    // The cast to Asset gives the result the common type of the loaders. A null texture stays null
    // through the cast, so a failed load is passed on as an empty pointer.
    loaders.Register<Texture2D>({".png"}, [](const std::filesystem::path& file, const std::string&) {
        return std::static_pointer_cast<Asset>(Texture2D::LoadPngFile(file.string()));
    });
    // The sprite covers the whole picture: a 64 by 32 PNG gives Rect(0, 0, 64, 32).
    loaders.Register<Sprite>({".png"}, [](const std::filesystem::path& file, const std::string& path) {
        auto tex = Texture2D::LoadPngFile(file.string());
        // Leaves before width() and height() are read through a null texture. The empty pointer is
        // spelled as Asset because the lambda declares no return type, so its returns must agree
        // exactly.
        if (!tex) return std::shared_ptr<Asset>();
        auto s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())));
        s->path = path;
        return std::static_pointer_cast<Asset>(s);
    });
    // Materials name their textures by resource path ("texture": "Textures/road").
    Material::SetTextureLoader(
        [](const std::string& path) { return std::static_pointer_cast<Asset>(Resources::Load<Texture2D>(path)); });
}

}  // namespace engine
