// One owner of run-wide state: a new run starts from nothing, and the run it replaced comes back.
#include <gtest/gtest.h>

#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"

namespace {

// A run-owned part of a type declared only here. The default 7 marks a freshly made part, and the
// test writes 9 to mark the outer run's.
struct Carried {
    int value = 7;
};

TEST(RunStateTest, ANewRunStartsFreshAndTheOuterRunComesBackWhenItEnds) {
    // The run comes before its engine because an engine joins the run that is current when it is
    // made. Every value set below differs from a fresh run's, so a leak in either direction shows.
    RunState outer;
    Engine outerEngine;
    Time::time() = 12.5;
    Time::frameCount() = 40;
    Device::SetReachable(false);
    Device::SetLanguageOverride("ko");
    SettingsStore::Current().SetInt("k", 3);
    RunState::Current().Part<Carried>().value = 9;
    Audio::Get().Pause();
    {
        // Constructing a run makes it current. At the closing brace innerEngine goes first and
        // then inner, which hands the current place back to outer.
        RunState inner;
        EXPECT_EQ(&RunState::Current(), &inner);
        EXPECT_EQ(Engine::TryCurrent(), nullptr) << "the outer run's engine is not this run's";
        EXPECT_EQ(Time::time(), 0.0);
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_TRUE(Device::reachable());
        Device::SetLanguageOverride("ja");  // this run's own choice
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
        // The -1 is the fallback given to GetInt, so getting it back means the key is absent here,
        // while the outer run still holds 3.
        EXPECT_EQ(SettingsStore::Current().GetInt("k", -1), -1);
        EXPECT_EQ(RunState::Current().Part<Carried>().value, 7);
        EXPECT_FALSE(Audio::Get().paused());
        EXPECT_NE(&Resources::Get(), &outer.resources());
        Engine innerEngine;
        EXPECT_EQ(&Engine::Current(), &innerEngine);
        EXPECT_EQ(&innerEngine.run(), &inner);
    }
    EXPECT_EQ(&RunState::Current(), &outer);
    EXPECT_EQ(&Engine::Current(), &outerEngine);
    EXPECT_EQ(Time::time(), 12.5);
    EXPECT_FALSE(Device::reachable());
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(SettingsStore::Current().GetInt("k", -1), 3);
    EXPECT_EQ(RunState::Current().Part<Carried>().value, 9);
    EXPECT_TRUE(Audio::Get().paused());
}

}  // namespace
