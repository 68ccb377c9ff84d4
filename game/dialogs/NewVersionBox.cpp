/*
 * Compares the running version with the remote "lastVersion" entry and creates a prompt object
 * when the remote one is newer. Show drives this: the helpers throw on bad data, and its one catch
 * turns that into a log line and a null result. The box then keeps the content and address for its
 * buttons.
 */
#include "dialogs/NewVersionBox.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Empty pieces are kept, so that Number can refuse them: "1..2" gives "1", "" and "2", and an
// empty text gives one empty part.
std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('.', start);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole part must be a number that fits: "3b" throws, and so does a value too large for long
// long, while "07" is 7.
long long Number(const std::string& part) {
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("version part \"" + part + "\" is not a number");
    return value;
}

std::string Text(const engine::Json& entry, const char* field) {
    auto it = entry.find(field);
    if (it == entry.end() || !it->is_string()) throw std::invalid_argument(std::string("no \"") + field + "\" text");
    return it->get<std::string>();
}

}  // namespace

// Parts are compared as numbers, so "1.9" against "1.10" gives 1. Parts after the first difference
// are not parsed, and a bad one there goes unnoticed.
int NewVersionBox::CompareVersion(const std::string& v1, const std::string& v2) {
    if (v1 == v2) return 0;
    const std::vector<std::string> a = SplitDots(v1);
    const std::vector<std::string> b = SplitDots(v2);
    for (size_t i = 0; i < a.size(); ++i) {
        if (i >= b.size()) break;
        const long long x = Number(a[i]);
        const long long y = Number(b[i]);
        if (y > x) return 1;
        if (y < x) return -1;
    }
    // All shared parts were equal, so the longer text counts as newer: "1.2" against "1.2.0" gives
    // 1. Equal lengths with different spelling, such as "1.02" and "1.2", give -1.
    return b.size() > a.size() ? 1 : -1;
}

NewVersionBox* NewVersionBox::Show() {
    try {
        const TovuApplication* bridge = PlatformBridge::Instance();
        if (!bridge) throw std::invalid_argument("no application bridge");
        const auto& document = bridge->GetRemoteOriginalJsonData();
        if (!document || !document->is_object()) throw std::invalid_argument("no remote parameters");
        auto entry = document->find("lastVersion");
        if (entry == document->end() || !entry->is_object()) throw std::invalid_argument("no \"lastVersion\" entry");
        const std::string version = Text(*entry, "version");
        const std::string content = Text(*entry, "content");
        const std::string url = Text(*entry, "url");
        // An up-to-date game returns null without a log line, unlike a bad entry.
        if (CompareVersion(engine::Application::version(), version) != 1) return nullptr;
        NewVersionBox* box = engine::GameObject::Create("VersionUpgradeDialog")->AddComponent<NewVersionBox>();
        // Keeps the prompt alive across a scene change.
        engine::Object::DontDestroyOnLoad(box->gameObject());
        box->Init(content, url);
        return box;
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("VersionUpgradeDialog => ") + e.what());
        return nullptr;
    }
}

void NewVersionBox::Init(const std::string& content, const std::string& url) {
    content_ = content;
    url_ = url;
    engine::Debug::Log("NewVersionBox: " + content + " (" + url + ")");
}

void NewVersionBox::OnPressClose() { engine::Object::Destroy(gameObject()); }

// Leaves the box open; OnPressClose is what destroys it.
void NewVersionBox::OnPressUpgrade() { engine::Application::OpenURL(url_); }
