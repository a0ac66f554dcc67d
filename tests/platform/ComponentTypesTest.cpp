// The table of component types: an entry, once made, stays as it is whoever registers later.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Component.hpp"
#include "platform/ComponentTypes.hpp"

namespace {

class RegistryProbe : public Component {
public:
    static constexpr std::string_view kTypeName = "RegistryProbe";
    std::string_view TypeName() const override { return kTypeName; }
    void Ring() { rung += "ring "; }
    void Knock() { rung += "knock "; }
    std::string rung;
};

// Another class under the probe's name, as a test's own type might be misnamed.
class RegistryImpostor : public Component {
public:
    static constexpr std::string_view kTypeName = "RegistryProbe";
    std::string_view TypeName() const override { return kTypeName; }
};

TEST(ComponentTypesTest, AnEntryStaysAsItWasMadeWhateverRegistersLater) {
    ComponentTypes::Register<RegistryProbe>().Bind("Ring", &RegistryProbe::Ring);
    const ComponentType* entry = ComponentTypes::Find("RegistryProbe");
    const Operation* ring = ComponentTypes::FindOperation("RegistryProbe.Ring");
    ASSERT_NE(ring, nullptr);

    // A later set-up registers the same again (each test suite of the game does): nothing changes.
    ComponentTypes::Register<RegistryProbe>().Bind("Ring", &RegistryProbe::Ring).Bind("Knock", &RegistryProbe::Knock);
    EXPECT_EQ(ComponentTypes::Find("RegistryProbe"), entry);
    EXPECT_EQ(ComponentTypes::FindOperation("RegistryProbe.Ring"), ring) << "what a scene found is still what it calls";
    EXPECT_NE(ComponentTypes::FindOperation("RegistryProbe.Knock"), nullptr) << "a new operation joins the entry";

    EXPECT_THROW(ComponentTypes::Register<RegistryImpostor>(), std::logic_error);
    EXPECT_THROW(ComponentTypes::Register<RegistryProbe>().Bind("Ring", &RegistryProbe::Knock), std::logic_error);

    auto made = entry->create();
    ASSERT_NE(dynamic_cast<RegistryProbe*>(made.get()), nullptr) << "the name still makes the first class";
    ring->call(*made, {});
    EXPECT_EQ(static_cast<RegistryProbe&>(*made).rung, "ring ") << "the operation still calls the first member";
}

}  // namespace
