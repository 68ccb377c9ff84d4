/*
 * Draws the sign-in calendar from the sign-in table and the claimed count kept by GameManager, and
 * pays the reward of the day that is due. The claimed count doubles as the zero-based index of the
 * next row, which is what the window, the highlighting and the payment all rely on. RefreshPage is
 * the centre: it redraws the slots, picks the claim, waiting or completed area, and starts the
 * one-second Tick while waiting. Tick returns to RefreshPage when the countdown ends, and
 * GetRewards does so after raising the count.
 */
#include "activities/SigninPage.h"

#include <cstdio>

#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/UGUIAtlas.h"

namespace {

const engine::Color kCountColor(67.0f / 255.0f, 77.0f / 255.0f, 118.0f / 255.0f, 1.0f);
const engine::Color kSlotColor(234.0f / 255.0f, 234.0f / 255.0f, 242.0f / 255.0f, 1.0f);
const engine::Color kDueColor(120.0f / 255.0f, 233.0f / 255.0f, 101.0f / 255.0f, 1.0f);
constexpr const char* kTick = "Tick";

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->text = text;
}

// Gives the caption of a coin or gem day and an empty string for a weapon or motorcycle day.
// RefreshSlot also uses that emptiness to place the icon.
std::string Amount(const SigninTemplate& row) {
    if (row.coinRewardCount > 0) return "x " + GameManager::KM(row.coinRewardCount);
    if (row.gemRewardCount > 0) return "x " + GameManager::KM(row.gemRewardCount);
    return {};
}

}  // namespace

void SigninPage::Declare(engine::ComponentDecl<SigninPage>& d) { d.Name("SigninPage").Base<PopupPanel>(); }

void SigninPage::Create(engine::Transform* parent, std::function<void()> closeCallback,
                        std::function<void(bool)> changed) {
    // The close callback is handed over twice: it is added to onClose once the panel opens, and it
    // is the opener's fallback if the panel can't, so the caller hears back in both cases.
    LayoutOpener::OpenAsync<SigninPage>(
        kLayout, parent,
        [closeCallback, changed](SigninPage* panel) {
            if (changed) panel->onChanged.Add(changed);
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

engine::GameObject* SigninPage::Child(const char* name) const {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

// Reaches an area through a named object inside it, and gives null if that object is absent or has
// no parent.
engine::GameObject* SigninPage::Parent(const char* name) const {
    engine::GameObject* go = Child(name);
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void SigninPage::Bind(const char* name, std::function<void(SigninPage&)> handler) {
    engine::GameObject* go = Child(name);
    CustomButton* button = go ? go->GetComponent<CustomButton>() : nullptr;
    if (!button) {
        engine::Debug::LogError(std::string("SigninPage: the layout has no button \"") + name + "\"");
        return;
    }
    // The handler holds a Ref and tests it on each click, so a click that arrives after the page
    // is gone does nothing.
    button->onClick.Add([self = engine::Ref<SigninPage>(this), handler = std::move(handler)] {
        if (self) handler(*self);
    });
}

void SigninPage::Awake() {
    PopupPanel::Awake();
    FillTexts(true);  // the claimed marks and the hidden areas too
    // The registered name is the one InvokeRepeating and CancelInvoke use, so this has to come
    // before RefreshPage below can start the countdown.
    RegisterMethod(kTick, [this] { Tick(); });
    Bind("close", [](SigninPage& page) { page.Close(); });
    Bind("getfree", [](SigninPage& page) { page.OnClickGetfree(); });
    Bind("get", [](SigninPage& page) { page.OnClickGet(); });
    SetText(Child("multiple"), "x" + std::to_string(GameManager::signinGetfreeMultiple()));
    SetText(Child("completed"), GameManager::GetText("@5005"));
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = "item0" + std::to_string(i + 1);
        items_[static_cast<size_t>(i)] = Child(name.c_str());
    }
    // The rows must be loaded before RefreshPage, which takes the table's length as the total
    // number of days.
    rows_ = SigninTemplate::Lis();
    RefreshPage();
}

int SigninPage::WindowStart(int signinTimes, int rows) {
    // Integer division rounds down to a multiple of five: with 10 rows, 7 claimed days give start
    // 5, so days 6 to 10 are in view. With all 10 claimed the start would be 10, past the end, so
    // it steps back to 5.
    const int start = kSlots * (signinTimes / kSlots);
    return start >= rows ? start - kSlots : start;
}

std::string SigninPage::Countdown(int64_t seconds) {
    char text[72];
    // Hours are not wrapped at 24, and the minutes are what remains after whole hours: 3725
    // seconds give 3725 / 3600 = 1, 62 - 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 - 60 * (seconds / 3600)), static_cast<long long>(seconds % 60));
    return text;
}

void SigninPage::RefreshItems(int signinTimes) {
    const int rows = static_cast<int>(rows_.size());
    const int start = WindowStart(signinTimes, rows);
    for (int i = 0; i < kSlots; ++i) {
        engine::GameObject* slot = items_[static_cast<size_t>(i)].get();
        if (!slot) continue;
        const int r = start + i;
        // The lower bound matters for an empty table, where WindowStart(0, 0) gives -5; every slot
        // then gets a null row and is hidden.
        const SigninTemplate* row = r >= 0 && r < rows ? rows_[static_cast<size_t>(r)].get() : nullptr;
        // Rows count from 0 and shown days from 1. With 7 claimed, rows 5 and 6 are marked claimed
        // and row 7, shown as day 8, is due. The due slot is highlighted even while its claim is
        // still waiting for the countdown.
        RefreshSlot(slot, row, r + 1, r == signinTimes, r < signinTimes);
    }
}

void SigninPage::RefreshSlot(engine::GameObject* slot, const SigninTemplate* row, int day, bool due, bool claimed) {
    // A table shorter than the window leaves its last slots out.
    slot->SetActive(row != nullptr);
    if (!row) return;
    auto* count = OrukUtils::FindComponent<engine::Text>(slot, "count");
    auto* bg = OrukUtils::FindComponent<engine::Image>(slot, "bg");
    auto* title = OrukUtils::FindComponent<engine::Text>(slot, "title");
    const std::string amount = Amount(*row);
    const engine::Color textColor = due ? engine::Color(1, 1, 1, 1) : kCountColor;
    if (count) {
        count->text = amount;
        count->color = textColor;
    }
    if (bg) bg->color = due ? kDueColor : kSlotColor;
    if (engine::GameObject* mark = OrukUtils::FindGameObjectByName(slot, "getted")) mark->SetActive(!due && claimed);
    if (title) {
        title->color = textColor;
        title->text = GameManager::GetText("@5002", {day});
    }
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(slot, "icon")) {
        icon->sprite = UGUIAtlas::GetSprite(row->icon);
        // Raises the icon's lower edge by 40 when there is an amount caption, and sets it to 0 for
        // item days, which have none.
        if (auto* rt = icon->rectTransform()) rt->SetOffsetMin(engine::Vector2(0.0f, amount.empty() ? 0.0f : 40.0f));
    }
}

void SigninPage::RefreshPage() {
    // Any running countdown is stopped first, since this method runs again after each claim and at
    // zero; only the waiting branch below starts it anew.
    CancelInvoke(kTick);
    const int t = GameManager::signinTimes();
    const int rows = static_cast<int>(rows_.size());
    RefreshItems(t);
    engine::GameObject* getArea = Parent("get");
    engine::GameObject* getfreeArea = Parent("getfree");
    engine::GameObject* waitArea = Parent("remainingTime");
    engine::GameObject* completed = Child("completed");
    // All four areas are switched off before one state is chosen, so nothing from the previous
    // state stays visible.
    for (engine::GameObject* go : {getArea, getfreeArea, waitArea, completed})
        if (go) go->SetActive(false);
    if (t < rows && GameManager::canSignin()) {
        if (getArea) getArea->SetActive(true);
        const SigninTemplate& row = *rows_[static_cast<size_t>(t)];
        const bool money = row.coinRewardCount > 0 || row.gemRewardCount > 0;
        auto* areaRect = getArea ? getArea->GetComponent<engine::RectTransform>() : nullptr;
        auto* getRect = OrukUtils::FindComponent<engine::RectTransform>(gameObject(), "get");
        // A coin or gem day offers two buttons, so the plain claim area is narrowed and moved left
        // to x = -165. An item day can't be multiplied, so its single button is widened and
        // centred at x = 0. Both branches set position and size because the next day may be of the
        // other kind.
        if (money) {
            if (getfreeArea) getfreeArea->SetActive(true);
            if (areaRect) {
                areaRect->SetAnchoredPosition(engine::Vector2(-165.0f, 90.0f));
                areaRect->SetSizeDelta(engine::Vector2(220.0f, 140.0f));
            }
            if (getRect) getRect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
            SetText(Child("getfreeCount"),
                    GameManager::KM(GameManager::signinGetfreeMultiple() * (row.coinRewardCount + row.gemRewardCount)));
            if (auto* coin = OrukUtils::FindComponent<engine::Image>(gameObject(), "getfreeCoin"))
                coin->sprite = UGUIAtlas::GetSprite(row.coinRewardCount > 0 ? "game_coin" : "game_diamond");
        } else {
            if (areaRect) {
                areaRect->SetAnchoredPosition(engine::Vector2(0.0f, 90.0f));
                areaRect->SetSizeDelta(engine::Vector2(320.0f, 140.0f));
            }
            if (getRect) getRect->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
        }
    } else if (t < rows) {
        if (waitArea) waitArea->SetActive(true);
        InvokeRepeating(kTick, 1.0f, 1.0f);
        // The repeating call first fires after a second, so this direct call fills the clock at
        // once.
        Tick();
    }
    if (completed) completed->SetActive(t == rows);
}

void SigninPage::Tick() {
    const int64_t s = GameManager::signinRemainingTimes();
    SetText(Child("remainingTimeCount"), Countdown(s));
    if (s == 0) RefreshPage();
}

void SigninPage::OnClickGetfree() {
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_signin_getfree,
                                     [self = engine::Ref<SigninPage>(this)](bool watched) {
                                         // The video may end after the page has gone, so the Ref
                                         // is tested as well as the result; an unfinished video
                                         // claims nothing.
                                         if (!watched || !self) return;
                                         engine::Debug::Log("reward_signin_getfree");
                                         self->GetRewards(GameManager::signinGetfreeMultiple());
                                     });
}

void SigninPage::GetRewards(int multiple) {
    // The count is read at payment time, and the bounds check stops a claim once all rows are used
    // up.
    const int t = GameManager::signinTimes();
    if (t < 0 || t >= static_cast<int>(rows_.size())) return;
    const SigninTemplate& row = *rows_[static_cast<size_t>(t)];
    const std::string reason = multiple > 1 ? "signin_ad" : "signin";
    std::string rewardName;
    int rewardNumber = 1;
    ShopManager& shop = ShopManager::Instance();
    if (row.coinRewardCount > 0) {
        GameManager::FlyCoinFrom(transform());
        // The multiplier applies to the payment only, while tracking gets the base amount and the
        // multiplier apart: 200 coins at 3 pay 600 and report 200 with "3".
        GameManager::AddCoin(multiple * row.coinRewardCount, reason);
        rewardName = "coin";
        rewardNumber = row.coinRewardCount;
    } else if (row.gemRewardCount > 0) {
        GameManager::FlyGemFrom(transform());
        GameManager::AddGem(multiple * row.gemRewardCount, reason);
        rewardName = "diamond";
        rewardNumber = row.gemRewardCount;
    } else if (row.weaponReward) {
        const auto item = shop.weaponDic.find(row.weaponReward->key);
        if (item != shop.weaponDic.end()) {
            item->second->Get("signin");
            shop.SetSelectedWeapon(item->second);
        }
        rewardName = "weapon";
        onChanged.Invoke(true);
    } else {
        // The end iterator stands both for a row without a motorcycle and for a key the shop
        // doesn't hold, so one test below covers both.
        const auto item = row.motorReward ? shop.motorcycleDic.find(row.motorReward->key) : shop.motorcycleDic.end();
        if (item != shop.motorcycleDic.end()) {
            item->second->Get("signin");
            shop.SetSelectedMotorcycle(item->second);
        }
        rewardName = "motor";
        onChanged.Invoke(false);
    }
    GameManager::TrackActivity(GameManager::eTrackActivityType::signin, rewardName, rewardNumber,
                               std::to_string(multiple));
    // The count has to be raised before the refresh, which reads it back to mark this day claimed
    // and move on to the next.
    GameManager::SetSigninTimes(t + 1);
    RefreshPage();
}
