// Stage 22's script.
#include "work1/Stage22Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kRod = "Item/m52_rod1_pop";
const std::string kHair = "Item/m54_hair_pop";
const std::string kChair = "Item/m111_chair_pop";
}

void Stage22Manager::Register() {
    ComponentTypes::Register<Stage22Manager>()
        .Bind("TapBoy5", &Stage22Manager::TapBoy5)
        .Bind("TapChair", &Stage22Manager::TapChair)
        .Bind("TapMark", &Stage22Manager::TapMark);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage22Manager::Register);

Stage22Manager::Stage22Manager() : StageScript(22) {
    Movers({&otsuAway, &otsuStop});
    Drops({
        {.item = kRod, .tags = {"okama"}, .action = [this](const std::string&) {
             Block();
             Swap(boss2, boss13);
             Show(rod2);
             Effect("rod");
             After(1.0f, [this] { GetHair(); });
         }},
        {.item = kChair, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             Show(chair);
             Place(chair, {-426, -9});
             usedChair = true;
             Effect("set");
         }},
        {.item = kHair, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss36);
             usedHair = true;
             Effect("clothe");
         }},
    });
}

// The boss fishes the boy's balloon down, then leaves the rod to the worker.
void Stage22Manager::TapBoy5() {
    Block();
    Swap(boy5, boy3);
    Swap(boss2, boss40);
    Show(rod1);
    After(1.0f, [this] { GetRod(); });
    Effect("balloon");
}

void Stage22Manager::GetRod() {
    Unblock();
    PickUp(kRod, "");
    Hide(boss40);
    Swap(rod1, boss2);
    Swap(boy3, boy4);
}

void Stage22Manager::GetHair() {
    Unblock();
    PickUp(kHair, "");
    Hide(boss13);
    Hide(rod2);
    Swap(okama10, okama9);
    Show(boss2);
    usedRod = true;
}

void Stage22Manager::TapChair() {
    if (usedRod) {  // freed by the okama: it can be carried off
        Hide(chair);
        PickUp(kChair, "ITEM24");
        usedRod = false;
    } else if (usedChair) {
        Block();
        Lock();
        if (usedHair) {  // the clear path
            Swap(boss36, boss53);
            Show(otsu1);
            Set(otsuAway);
        } else {  // out B: the boss looks in at the window
            Swap(boss2, boss15);
            Place(boss15, {-424, 188});
            Show(otsu1);
            Set(otsuStop);
        }
        Effect("set");
    }
}

// Out A: the window is out of reach without the chair.
void Stage22Manager::TapMark() {
    if (usedChair || usedHair) return;
    Dash(boss2, boss15, otsuStop);
    Show(otsu1);
}
