// The network watcher and the five-language weak-signal message.
#include "shell/ConnectionTest.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "publisher/AnalyticsManager.hpp"

namespace MirvoEditor {

// Polls reachability each frame and drives one overlay from it. The first loss latches isOfflined;
// from then on Update sets the panel from the current state, and the first return sends a single
// analytics event. The run's values hold one instance: Start claims the slot, a later instance
// destroys its own object, and OnDestroy gives the slot back.
void ConnectionTest::Register() { ComponentTypes::Register<ConnectionTest>(); }

void ConnectionTest::Fields(FieldVisitor& f) {
    f.Field("panel", panel);
    f.Field("text", text);
    f.Field("isOfflined", isOfflined);
    f.Field("tracked", tracked);
}

bool ConnectionTest::IsOffline() { return !Device::reachable(); }

const char* ConnectionTest::WeakSignalMessage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "You have a weak signal. Check your connection and try again.";
        case SystemLanguage::Japanese: return "電波状況がよくありません。通信環境をご確認の上、再度お試しください。";
        case SystemLanguage::Korean: return "전파 상황이 좋지 않습니다. 통신 환경을 확인한 후에 다시 시도하십시오.";
        case SystemLanguage::ChineseSimplified: return "网络信号较差。请检查网络环境后重试。";
        case SystemLanguage::ChineseTraditional: return "訊號不穩。請確認通訊環境後重試。";
        default: return nullptr;
    }
}

void ConnectionTest::Start() {
    // A scene that holds a watcher may load again; the first one keeps watching for the whole run.
    if (running_() && running_() != this) {
        gameObject().engine().Destroy(&gameObject());
        return;
    }
    running_() = this;
    // The tree is kept from its topmost parent down, because an object under a parent would go
    // with that parent.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    gameObject().engine().DontDestroyOnLoad(root);
    // A language without a message leaves the authored text in place.
    if (const char* message = WeakSignalMessage(Device::systemLanguage()); message && text) text->text = message;
}

void ConnectionTest::OnDestroy() {
    // A duplicate destroyed by Start must not clear the slot of the watcher that stays, hence the
    // comparison.
    if (running_() == this) running_() = nullptr;
}

void ConnectionTest::Update() {
    if (!isOfflined) {
        if (!IsOffline()) {
            if (panel) panel->SetActive(false);
            return;
        }
        isOfflined = true;
    }
    if (!IsOffline() && !tracked) {
        tracked = true;
        AnalyticsManager::Instance().NewDesignEvent("Recconect");
    }
    if (panel) panel->SetActive(IsOffline());
}

}  // namespace MirvoEditor
