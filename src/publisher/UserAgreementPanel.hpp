// The user agreement: a modal panel made from its authored template, with the agreement, a quit
// confirmation and the age-rating note. Once the player agrees it never shows again.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RunState.hpp"

class UserAgreementPanel : public Component {
public:
    static constexpr std::string_view kTypeName = "UserAgreementPanel";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    enum class AgeType : int { Age8 = 0, Age12 = 1, Age16 = 2, Age18 = 3 };
    enum class ViewType : int { AgreementView = 0, QuitView = 1, AgeTipsView = 2 };

    static constexpr std::string_view kTemplatePath = "CommonView/UI/Prefabs/UserAgreement";
    static constexpr std::string_view HasAgreeFlg = "HasAgreeFlg";  // stored without the publisher prefix

    // The run's callback, age type and live panel.
    struct RunValues {
        std::function<void()> enterGameCallback;
        AgeType ageType = AgeType::Age8;
        Handle<UserAgreementPanel> userAgreementPanel;
    };
    static RunValues& Run() { return RunState::Current().Part<RunValues>(); }

    // After the player agreed once: runs the callback at once. Otherwise shows the panel (made when none
    // is live) and runs the callback when the player agrees.
    static void Open(AgeType _ageType, std::function<void()> _enterGameCallback);
    static void ShowView(ViewType _viewId);
    static void ShowAgeType();

    // Looked up under the panel each time it is enabled (kept on the live panel, not in statics, so
    // nothing points into a destroyed panel).
    GameObject* AgreementView = nullptr;
    GameObject* QuitView = nullptr;
    GameObject* AgeTipsView = nullptr;
    std::array<GameObject*, 4> imageAge{};    // Image8 … Image18 on the age button
    std::array<GameObject*, 4> bgAgeTips{};   // AgeTips8 … AgeTips18 in the age-rating note

    void OnEnable() override;

    void OnButton_agreementview_okbtn() { agreeEnterGame(); }
    void OnButton_agreementview_cancelbtn() { Show(ViewType::QuitView); }
    void OnButton_agreementview_agebtn();
    void OnButton_quitview_okbtn() { agreeEnterGame(); }
    void OnButton_quitview_cancenbtn();
    void OnButton_OpenUrl01();
    void OnButton_OpenUrl02();
    void OnButton_agetipsview_closebtn();
    void agreeEnterGame();
    void hide();

private:
    // Puts `operation` of this panel on the button at `path`, once however often the panel is enabled.
    void Wire(std::string_view path, std::string_view operation);
    GameObject* Child(std::string_view path) const;
    void Show(ViewType view);
    void ShowAge();
};
