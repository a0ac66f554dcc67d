// Trigger enter and exit as overlaps of rectangle colliders change.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/TriggerContacts.hpp"

namespace {

// Writes enters and exits into one list in the order they arrive, naming the other collider by its
// tag. Objects in the test therefore need distinct tags.
class Contacts : public Component {
public:
    static constexpr std::string_view kTypeName = "Contacts";
    std::string_view TypeName() const override { return kTypeName; }
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.gameObject().tag()); }
    void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.gameObject().tag()); }
};

TEST(TriggerContactsTest, EnterAndExitAsOverlapsChange) {
    Engine engine;
    GameObject* item = engine.CreateObject("item");
    item->transform.sizeDelta = {50, 50};
    item->SetTag("item");
    item->AddComponent<Collider2D>();
    auto* contacts = item->AddComponent<Contacts>();
    GameObject* sheep = engine.CreateObject("sheep");
    sheep->transform.sizeDelta = {100, 100};
    sheep->transform.localPosition = {300, 0, 0};
    // The turn decides the first contact. Unrotated, the sheep's left edge would be at 300 - 50 =
    // 250, and the item at 220, whose right edge is at 245, would miss it; turned by 45 degrees
    // its corner reaches about 229.
    sheep->transform.localRotationZ = 45;
    sheep->SetTag("sheep_R");
    sheep->AddComponent<Collider2D>();

    engine.Frame(1 / 60.f);
    EXPECT_TRUE(contacts->log.empty());
    item->transform.localPosition = {220, 0, 0};  // the rotated square's corner reaches x = 229
    engine.Frame(1 / 60.f);
    EXPECT_EQ(contacts->log, (std::vector<std::string>{"enter sheep_R"}));
    item->transform.localPosition = {230, 0, 0};
    engine.Frame(1 / 60.f);
    EXPECT_EQ(contacts->log.size(), 1u) << "no repeat while overlapping";
    item->transform.localPosition = {0, 0, 0};
    engine.Frame(1 / 60.f);
    EXPECT_EQ(contacts->log.back(), "exit sheep_R");

    item->transform.localPosition = {300, 0, 0};
    engine.Frame(1 / 60.f);
    // No frame runs between this and the check, so the exit has to be sent from within SetActive.
    // The frame before it logged a new enter, so the last entry cannot be the older exit.
    sheep->SetActive(false);
    EXPECT_EQ(contacts->log.back(), "exit sheep_R") << "deactivating a collider ends its contacts";
    EXPECT_EQ(engine.triggers().contactCount(), 0u);
}

// Counts per other collider: enters minus exits, which must never go below zero.
class Balance : public Component {
public:
    static constexpr std::string_view kTypeName = "Balance";
    std::string_view TypeName() const override { return kTypeName; }
    std::map<const Collider2D*, int> open;
    // Stays true once set, so a count that drops below zero and recovers later is still noticed.
    bool negative = false;
    std::function<void()> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        ++open[&other];
        // The hook is emptied before it is called, so it runs at most once even if it leads to
        // another enter. The count above is raised first, so that an exit caused by the hook finds
        // 1 and not 0.
        if (auto once = std::exchange(onEnter, {})) once();
    }
    // An exit without an enter creates the entry at 0 and lowers it to -1, which sets the flag.
    void OnTriggerExit2D(Collider2D& other) override { negative |= --open[&other] < 0; }
};

TEST(TriggerContactsTest, ColliderSwitchedOffByAnEnterExitsOnlyWhatItEntered) {
    // The item reaches both sheep in one step; whichever sheep hears of it first switches the other off
    // before that one's enter was sent.
    Engine engine;
    // All boxes are 100 wide. At 0 the item spans -50 to 50 and overlaps left (-130 to -30) and
    // right (30 to 130) by 20 each, while those two stay 60 apart and never touch. From its start
    // at 300 it reaches neither.
    auto box = [&](const char* name, Vec2 at) {
        GameObject* o = engine.CreateObject(name);
        o->transform.sizeDelta = {100, 100};
        o->transform.localPosition = {at.x, at.y, 0};
        o->AddComponent<Collider2D>();
        return o->AddComponent<Balance>();
    };
    Balance* item = box("item", {300, 0});
    Balance* left = box("left", {-80, 0});
    Balance* right = box("right", {80, 0});
    left->onEnter = [right] { right->gameObject().SetActive(false); };
    right->onEnter = [left] { left->gameObject().SetActive(false); };
    engine.Frame(1 / 60.f);
    item->gameObject().transform.localPosition = {0, 0, 0};
    engine.Frame(1 / 60.f);
    for (const Balance* b : {item, left, right}) EXPECT_FALSE(b->negative) << b->gameObject().name();
    // Sums enters minus exits over both sheep. The one switched off adds 0 whether it was never
    // entered or was entered and left again, so the result is 1 whichever sheep came first.
    int held = 0;
    for (const auto& [other, count] : item->open) held += count;
    EXPECT_EQ(held, 1) << "the item is inside the one sheep still there";
    EXPECT_EQ(engine.triggers().contactCount(), 1u);
}

}  // namespace
