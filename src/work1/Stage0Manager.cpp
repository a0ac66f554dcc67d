// The lead-in's script.
#include "work1/Stage0Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "publisher/AdManager.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/Work1Setup.hpp"

// Scripts a short scene that ends by loading "Stage24". Awake shows a cover, LoadFinish removes it
// and starts Sweat, and Sweat ends in a fade-out. FadeOutEnd is reached twice, and count tells it
// whether to change the view or to leave.
void Stage0Manager::Register() {
    ComponentTypes::Register<Stage0Manager>();
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage0Manager::Register);

// Called in the body because the movers are members and do not exist yet while the base class is
// being constructed.
Stage0Manager::Stage0Manager() : StageScript(0) { Movers({&fadeOut, &fadeIn, &otsuWalk}); }

void Stage0Manager::Fields(FieldVisitor& f) {
    f.Field("load_jp", load_jp);
    f.Field("load_en", load_en);
    f.Field("load_cn", load_cn);
    f.Field("load_tw", load_tw);
    f.Field("load_ko", load_ko);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

void Stage0Manager::Awake() {
    StageScript::Awake();
    CoverText();
    if (SDKManagement::AdManager* ads = SDKManagement::AdManager::Instance().get()) ads->ShowBanner(false);
    Show(st0loadPanel);
    Music("no");
    Effect("s_stageStart");
    After(1.5f, [this] { LoadFinish(); });
}

void Stage0Manager::CoverText() {
    TextComponent* text = loadText ? loadText->GetComponent<TextComponent>() : nullptr;
    if (!text) return;
    switch (LanguageNo()) {
    case 0: text->text = load_jp; break;
    case 2: text->text = load_cn; text->font = zhFont; break;
    case 3: text->text = load_tw; text->font = zhFont; break;
    case 4: text->text = load_ko; text->font = koFont; break;
    // Also catches any number not listed above, so English is the fallback.
    default: text->text = load_en; text->fontSize = 95; break;
    }
}

void Stage0Manager::LoadFinish() {
    Hide(st0loadPanel);
    StartSequence(Sweat());
}

Sequence Stage0Manager::Sweat() {
    if (!SoundPaused()) Music("typing");
    // Eight passes of 0.8 seconds, about 6.4 seconds before the fade begins.
    for (int pass = 0; pass < 8; ++pass) {
        Show(sweat1);
        Hide(sweat2);
        co_await Wait(0.4f);
        Swap(sweat1, sweat2);
        co_await Wait(0.4f);
    }
    Set(fadeOut);
}

void Stage0Manager::FadeOutEnd() {
    // Both fades count in changeValue, so it goes back to 0 before fadeIn uses it.
    changeValue = 0;
    Music("no");
    if (count == 2) {
        LoadScene("Stage24");
    } else if (count == 1) {
        ViewChange();
        Set(fadeIn);
    }
}

void Stage0Manager::ViewChange() {
    // Makes the next fade-out, the one LeaveCompany starts, load the stage instead of coming back
    // here. The walk set below runs alongside the fade-in, and its end starts LeaveCompany.
    count = 2;
    Place(background, {-360, 0});
    Set(otsuWalk);
}

Sequence Stage0Manager::LeaveCompany() {
    co_await Wait(1.0f);
    Show(door2);
    Effect("doorOpen");
    co_await Wait(1.0f);
    Hide(otsu6);
    Hide(door2);
    Effect("doorOpen");
    co_await Wait(1.0f);
    Set(fadeOut);
}
