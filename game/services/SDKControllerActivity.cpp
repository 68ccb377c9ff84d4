// The promotional pop-up of the current activity.
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Texture2D.h"
#include "framework/OrukUtils.h"
#include "services/PaiLianHuoDongPanel.h"
#include "services/SDKController.h"

// The strings are taken by value so that the coroutine owns them across the wait; references could
// dangle by the time the picture arrives.
engine::Coroutine SDKController::ShowPaiLianHuoDong(std::string spriteurl, std::string url) {
    engine::Debug::Log(spriteurl);
    engine::Debug::Log(url);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* go =
        OrukUtils::Instantiate(PaiLianHuoDongPanel::kPrefabPath, canvas ? canvas->transform() : nullptr);
    if (!go) co_return;
    engine::Debug::Log(go->name);
    // Held as a Ref, not a raw pointer, so the test after the wait can tell whether the pop-up was
    // closed meanwhile. A prefab without the component gets one added.
    engine::Ref<PaiLianHuoDongPanel> panel = go->GetComponent<PaiLianHuoDongPanel>();
    if (!panel) panel = go->AddComponent<PaiLianHuoDongPanel>();
    if (spriteurl.empty()) co_return;  // no picture asked for: the pop-up stays as laid out

    engine::WebRequest::Ptr request = engine::WebRequest::Get(spriteurl);
    request->SetTimeoutSeconds(settings().requestTimeoutSeconds);
    request->Send();
    co_await engine::Await(request);
    // After a failed download or an undecodable picture the pop-up stays open as laid out and
    // without a link, since only InitPanel sets it.
    if (!request->succeeded()) {
        engine::Debug::LogError(std::string("ShowPaiLianHuoDong: ") + engine::WebRequest::ErrorKindName(request->errorKind));
        co_return;
    }
    if (!panel) co_return;  // closed while the picture was on its way
    auto texture = std::make_shared<engine::Texture2D>();
    std::string error;
    if (!texture->LoadImage(request->data(), &error)) {
        engine::Debug::LogError("ShowPaiLianHuoDong: the picture does not decode: " + error);
        co_return;
    }
    texture->Apply();
    // The sprite covers the whole texture with its pivot at the centre: a picture of 640 by 360
    // pixels gives a rect at 0, 0 sized 640 by 360.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    panel->InitPanel(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)), url);
}
