// The native bridge's static handles: each runs its own listener list, in the order added.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/NorvikiOSAdManager.hpp"

namespace {

// Checks that each static handle runs its own listeners and no others, in the order they were
// added. Every list first gets a listener that carries its handle's name, then the list under test
// gets a second one, so a mixed-up list shows as a foreign name and a wrong order as swapped
// entries.
struct HandleCase {
    const char* name;
    void (*handle)();
    void (*add)(std::function<void()>);
};

// The adders hide that two lists take push_back and the third takes +=.
const HandleCase kHandles[] = {
    {"RemoteConfigActivated", NorvikTools::remoteConfigActivatedHandle,
     [](std::function<void()> listener) { NorvikTools::onRemoteConfigHandler().push_back(std::move(listener)); }},
    {"UserAgreementAgreed", NorvikTools::userAgreementAgreeHandle,
     [](std::function<void()> listener) { NorvikTools::onAgreeHander().push_back(std::move(listener)); }},
    {"PlayerAuthenticated", NorvikiOSAdManager::antiSuccessHandle,
     [](std::function<void()> listener) { NorvikiOSAdManager::onAntiSuccessHander() += std::move(listener); }},
};

class NorvikHandleTest : public PublisherFixture, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(NorvikHandleTest, RunsItsOwnListenersInOrder) {
    // The listeners hold this local by reference, so none of them may run once the test body has
    // ended.
    std::vector<std::string> runs;
    for (const HandleCase& other : kHandles)
        other.add([&runs, name = std::string(other.name)] { runs.push_back(name + " 1"); });
    GetParam().add([&runs] { runs.push_back("second"); });
    GetParam().handle();
    EXPECT_EQ(runs, (std::vector<std::string>{std::string(GetParam().name) + " 1", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Handles, NorvikHandleTest, ::testing::ValuesIn(kHandles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
