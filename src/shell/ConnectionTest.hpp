// The network watcher: a "weak signal" overlay shown while the device is offline, one watcher for the run.
#pragma once
#include <string_view>

#include "platform/Component.hpp"
#include "platform/RunState.hpp"

class TextComponent;
enum class SystemLanguage;

namespace MirvoEditor {

class ConnectionTest : public Component {
public:
    static constexpr std::string_view kTypeName = "ConnectionTest";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    GameObject* panel = nullptr;
    TextComponent* text = nullptr;
    bool isOfflined = false;  // the network was lost once this run; never reset
    bool tracked = false;     // the reconnect event went out

    // The device reports no network reachability at all.
    static bool IsOffline();
    // The weak-signal message in the device's language, or null for a language it is not written in.
    static const char* WeakSignalMessage(SystemLanguage language);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& f) override;

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        ConnectionTest* running_ = nullptr;
    };
    static ConnectionTest*& running_() { return RunState::Current().Part<RunValues>().running_; }
};

}  // namespace MirvoEditor
