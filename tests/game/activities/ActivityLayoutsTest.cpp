// The reward and activity panels on their shipped layouts: each layout holds
// the children its panel looks up, and each panel opened the way the game
// opens it logs no error, shows its texts and leaves by its own button.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "activities/DailySharePanel.h"
#include "activities/RedeemPanel.h"
#include "activities/RewardPanel.h"
#include "activities/SigninPage.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "garage/MotorChangeBox.h"
#include "garage/MysticShopPanel.h"
#include "garage/WeaponChangeBox.h"
#include "tests/game/hud/ShopHudFixture.h"

namespace {

// Every error logged while it lives.
class Complaints {
public:
    // The listener captures its own shared pointer to the lines instead of this object, so a call
    // still in progress while the object is destroyed writes to live memory. Warnings and plain
    // messages are ignored.
    Complaints() {
        id_ = engine::Debug::AddListener([lines = lines_](engine::LogType type, const std::string& line) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
            std::lock_guard lock(lines->mutex);
            lines->text += line + "\n";
        });
    }
    ~Complaints() { engine::Debug::RemoveListener(id_); }
    // Returns a copy made under the lock, so a line arriving from another thread cannot change the
    // text while the caller compares it.
    std::string All() const {
        std::lock_guard lock(lines_->mutex);
        return lines_->text;
    }

private:
    // The mutex and the text live together so that whoever holds the shared pointer keeps both
    // alive.
    struct Lines {
        std::mutex mutex;
        std::string text;
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    int id_ = 0;
};

struct PanelCase {
    // Also becomes the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* key;
    const char* root;                   // the panel's own object
    std::vector<const char*> children;  // looked up by name by the panel
    // Opens the panel as the game does; `closed` counts the close callback's calls.
    std::function<void(engine::Transform* layer, int* closed)> open;
    const char* leaveButton;
    bool raisesClose;  // the reward box leaves without its close callback
};

// These are functions so that the shop is read when a case opens its panel. The list of cases is
// built while tests are being registered, before a fixture has set the game up.
std::shared_ptr<ShopDataWeapon> AWeapon() { return ShopManager::Instance().weapons.at(1); }
std::shared_ptr<ShopDataMotorcycle> AMotorcycle() { return ShopManager::Instance().motorcycles.at(1); }

const std::vector<PanelCase>& Cases() {
    static const std::vector<PanelCase> cases = {
        {"SigninPanel", SigninPage::kLayout, "SigninPanel",
         {"bg", "frame", "close", "get", "getfree", "getfreeCount", "getfreeCoin", "multiple", "remainingTime",
          "remainingTimeCount", "completed", "item01", "item02", "item03", "item04", "item05", "grid", "Image"},
         [](engine::Transform* layer, int* closed) {
             // Copies the pointer, not the counter, so the test's own variable is incremented.
             // That variable must outlive the panel's last chance to close.
             SigninPage::Create(layer, [closed] { ++*closed; }, nullptr);
         },
         "close", true},
        {"RewardBox", RewardPanel::kLayout, "RewardBox", {"bg", "frame", "icon", "count", "get"},
         [](engine::Transform*, int*) { RewardPanel::Create(RewardPanel::RewardType::gem, 100); }, "get", false},
        {"DailySharePanel", DailySharePanel::kLayout, "DailySharePanel",
         {"bg", "frame", "gemCount", "close", "shareBtn", "gemIcon"},
         [](engine::Transform* layer, int*) { DailySharePanel::Create(layer); }, "close", false},
        {"RedeemBox", RedeemPanel::kLayout, "RedeemBox",
         {"bg", "frame", "InputField", "Placeholder", "Text", "confirm", "cancel"},
         [](engine::Transform*, int* closed) { RedeemPanel::Create(nullptr, [closed] { ++*closed; }); }, "cancel",
         true},
        {"ItemChangePanelWeapon", WeaponChangeBox::kLayout, "ItemChangePanel",
         {"bg", "frame", "title", "close", "tagBox", "displayFrame", "displayIcon", "description", "attrFill",
          "attrName", "attrValue", "IapBuy", "iapPrice", "discount", "discountDesc", "discountPrice", "originalPrice",
          "GemBuy", "gemCount", "AdsBuy", "adsTimes", "light", "Image", "attributes", "increaseTip1", "buttons",
          "gemImage", "adsImage"},
         [](engine::Transform* layer, int* closed) { WeaponChangeBox::Create(AWeapon(), layer, [closed] { ++*closed; }); },
         "close", true},
        {"ItemChangePanelMotor", MotorChangeBox::kLayout, "ItemChangePanel", {},
         [](engine::Transform* layer, int* closed) {
             // This entry lists no children, so its layout is checked only for "frame" and "bg".
             // Its root has the same name as the weapon box's, which works because each test opens
             // one panel.
             MotorChangeBox::Create(AMotorcycle(), layer, [closed] { ++*closed; });
         },
         "close", true},
        {"ActivityExchangePanel", MysticShopPanel::kLayout, "ActivityExchangePanel",
         {"bg", "frame", "weaponNode1", "weaponNode2", "coinIcon", "gemIcon", "coinCount", "gemCount",
          "coinFlagPrice", "gemFlagPrice", "coinExchange", "gemExchange", "close", "timelimit", "grids", "Image",
          "item1", "item2"},
         [](engine::Transform* layer, int* closed) {
             MysticShopPanel::Create(layer, [closed] { ++*closed; }, nullptr, nullptr);
         },
         "close", true},
    };
    return cases;
}

class ActivityLayouts : public ShopHudFixture, public ::testing::WithParamInterface<PanelCase> {
protected:
    // Searches the canvas at every depth and gives null when nothing matches, which serves to show
    // both that a panel opened and that it has gone.
    engine::GameObject* Panel(const char* root) const {
        return OrukUtils::FindGameObjectByNameInAllChildren(canvas_, root);
    }
};

TEST_P(ActivityLayouts, InstantiatesWithTheChildrenItsPanelLooksUp) {
    const PanelCase& c = GetParam();
    // Creates the bare layout without the panel's own opening code, so a missing child is reported
    // by name here instead of surfacing as an error in the opening test.
    engine::GameObject* go = OrukUtils::Instantiate(std::string("UI/Prefabs/") + c.key, canvas_->transform());
    ASSERT_NE(go, nullptr) << c.key << " is not shipped";
    for (const char* child : c.children)
        EXPECT_NE(OrukUtils::FindGameObjectByNameInAllChildren(go, child), nullptr) << c.key << " has no " << child;
    // The open animation swings the direct child "frame" and dims "bg".
    EXPECT_NE(OrukUtils::FindGameObjectByName(go, "frame"), nullptr);
    EXPECT_NE(OrukUtils::FindGameObjectByName(go, "bg"), nullptr);
}

TEST_P(ActivityLayouts, OpensAsTheGameDoesWithoutErrorsAndLeavesByItsButton) {
    const PanelCase& c = GetParam();
    int closed = 0;
    // Starts listening before the panel opens, so errors from loading the layout are caught as
    // well.
    Complaints complaints;
    c.open(Layer(), &closed);
    Run(1.0f);  // loaded in a later frame, then the open animation
    engine::GameObject* panel = Panel(c.root);
    // Later lines use the panel, so the test ends here if it never appeared.
    ASSERT_NE(panel, nullptr) << c.name << " did not open";
    EXPECT_TRUE(panel->activeInHierarchy());
    // Every "@" text has its translation, the hidden ones too.
    for (engine::Text* t : panel->GetComponentsInChildren<engine::Text>(true)) {
        // An object whose name starts with "@" is named after its text key. If the text still
        // equals that name, as with "@6002" showing "@6002", no translation was applied. Passing
        // true to the search above brings in inactive children.
        const std::string& name = t->gameObject()->name;
        if (!name.empty() && name[0] == '@') {
            EXPECT_NE(t->text, name) << name << " has no text";
        }
    }
    Press(panel, c.leaveButton);
    // Gives the panel time to leave and be removed; checking right after the press could still
    // find it.
    Run(1.5f);
    EXPECT_EQ(Panel(c.root), nullptr) << c.name << " is still up after " << c.leaveButton;
    // Expects exactly one call, so a callback run twice fails too. The reward and share cases pass
    // no callback to their panels and must stay at 0.
    EXPECT_EQ(closed, c.raisesClose ? 1 : 0);
    // Checked last so that errors logged while the panel closes count as well.
    EXPECT_EQ(complaints.All(), "");
}

INSTANTIATE_TEST_SUITE_P(Panels, ActivityLayouts, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
