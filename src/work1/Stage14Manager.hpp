// Stage 14: a park playground. The boss fetches the children's three balloons for the worker (hiding
// under a bucket); tied to the boss himself, three lift him away. Looking under the bucket ends it.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage14Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage14Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage14Manager();
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss13 = nullptr, *boss14 = nullptr, *boss38 = nullptr, *boss40 = nullptr;
    GameObject *buka5 = nullptr, *buka6 = nullptr, *boy3 = nullptr, *boy4 = nullptr, *girl3 = nullptr,
               *girl4 = nullptr, *ota3 = nullptr, *ota4 = nullptr;
    GameObject *bucket1 = nullptr, *bucket4 = nullptr;
    GameObject *balloon1 = nullptr, *balloon2 = nullptr, *balloon3 = nullptr;
    GameObject *balloon1_UI = nullptr, *balloon2_UI = nullptr, *balloon3_UI = nullptr;  // tied to the boss

    float bossMoveValue = 0;
    int usedBalloon = 0;  // balloons tied to the boss

    void TapBalloon1();
    void TapBalloon2();
    void TapBalloon3();
    void GetBalloon1();
    void GetBalloon2();
    void GetBalloon3();
    void TapBucket1();

    // Three balloons carry the boss up and away.
    Mover bossAway{.object = &boss38, .offset = {0, 8}, .steps = 120, .counter = &bossMoveValue,
                   .then = [this] {
                       bossMoveValue = 0;
                       Clear(kClear);
                   }};

private:
    static inline const Ending kClear{"cl,go/cl8", "GO_a", {"PICTURE20"}};
    static inline const Ending kBucketOut{"cl,go/go3", "GO_a", {"PICTURE21"}};

    void FetchBalloon(GameObject* balloon, Vec2 bossAt, Vec2 balloonAt, std::string_view then);
    void BossBack();
    void TieBalloon(GameObject* shown);
    Sequence LookUnderBucket();
};
