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

    Picture boss2{this, "boss2"}, boss13{this, "boss13"}, boss14{this, "boss14"}, boss38{this, "boss38"},
            boss40{this, "boss40"};
    Picture buka5{this, "buka5"}, buka6{this, "buka6"}, boy3{this, "boy3"}, boy4{this, "boy4"},
            girl3{this, "girl3"}, girl4{this, "girl4"}, ota3{this, "ota3"}, ota4{this, "ota4"};
    Picture bucket1{this, "bucket1"}, bucket4{this, "bucket4"};
    Picture balloon1{this, "balloon1"}, balloon2{this, "balloon2"}, balloon3{this, "balloon3"};
    Picture balloon1_UI{this, "balloon1_UI"}, balloon2_UI{this, "balloon2_UI"}, balloon3_UI{this, "balloon3_UI"};  // tied to the boss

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

    void FetchBalloon(GameObject* balloon, Vec2 bossAt, Vec2 balloonAt, std::function<void()> then);
    void BossBack();
    void TieBalloon(GameObject* shown);
    Sequence LookUnderBucket();
};
