// The simulated advertisements, built from plain images, texts and buttons.
#include "publisher/AdOverlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/BackButton.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Time.hpp"

namespace {

// Builds a full-screen interstitial or rewarded video, and a separate native card, out of engine
// objects. Open makes a surviving root, stores the format and listener and calls one builder;
// Update then advances a single clock, shownSeconds_, which decides when the close button appears,
// how far the video is, whether the reward is earned and when the overlay closes by itself.
// Buttons reach Close and Install through operations bound by name, so Register has to run before
// a builder does. The native card has no AdOverlay component, hence no clock and no listener.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};

// What the advertisements say, in the player's language (the apps' names stay as they are).
struct AdTexts {
    const char* badge;
    const char* install;
    const char* deskTagline;
    const char* deskRating;
    const char* coffeeSubline;
    const char* coffeeTagline;
    const char* rewardIn;  // before the seconds left
    const char* seconds;   // after them
    const char* rewardEarned;
};

// In the game's five-language order (FiveLanguageIndex).
constexpr AdTexts kAdTexts[] = {
    {"広告", "インストール", "散らかったデスクも3タップで片付く。", "★★★★★  4.8  ·  無料", "淹れて・出して・くり返す",
     "街いちばんの人気カフェを切り盛りしよう。", "報酬まで残り", "秒", "報酬を獲得しました"},
    {"Ad", "INSTALL", "Sort your office chaos in three taps.", "★★★★★  4.8  ·  Free", "Brew · Serve · Repeat",
     "Run the busiest café in town.", "Reward in ", " s", "Reward earned"},
    {"广告", "安装", "点三下，办公桌的乱摊子就收拾好了。", "★★★★★  4.8  ·  免费", "冲泡 · 上桌 · 再来一杯",
     "经营全城最忙的咖啡馆。", "奖励倒计时 ", " 秒", "已获得奖励"},
    {"廣告", "安裝", "點三下，辦公桌的亂攤子就收拾好了。", "★★★★★  4.8  ·  免費", "沖泡 · 上桌 · 再來一杯",
     "經營全城最忙的咖啡館。", "獎勵倒數 ", " 秒", "已獲得獎勵"},
    {"광고", "설치", "터치 세 번이면 어질러진 책상도 깔끔하게.", "★★★★★  4.8  ·  무료", "내리고 · 내놓고 · 또 내리고",
     "동네에서 가장 바쁜 카페를 운영해 보세요.", "보상까지 ", "초", "보상 획득"},
};

// The index must stay within the table's five rows, 0 to 4. The language is read at each call, so
// the texts follow the device's setting at the time they are built.
const AdTexts& Texts() { return kAdTexts[FiveLanguageIndex(Device::systemLanguage())]; }

// Position and size are in the parent's local units. Boxes are no hit targets unless asked, so
// pictures and bars do not take taps meant for a button or the backdrop.
GameObject* Box(GameObject* parent, const char* name, Vec2 position, Vec2 size, Color color, bool hitTest = false) {
    GameObject* object = parent->engine().CreateObject(name, parent);
    object->transform.localPosition = {position.x, position.y, 0};
    object->transform.sizeDelta = size;
    auto* image = object->AddComponent<ImageComponent>();
    image->color = color;
    image->raycastTarget = hitTest;
    return object;
}

// Returns the text component, not the object, so that a caller can switch on best fit or keep it
// to change the text later, as the countdown does.
TextComponent* Label(GameObject* parent, const char* name, std::string text, Vec2 position, Vec2 size, int fontSize,
                     Color color, TextAlign alignment = TextAlign::MiddleCenter) {
    GameObject* object = parent->engine().CreateObject(name, parent);
    object->transform.localPosition = {position.x, position.y, 0};
    object->transform.sizeDelta = size;
    auto* label = object->AddComponent<TextComponent>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

// A tappable box with a caption that runs one of the overlay's bound operations.
GameObject* ActionButton(AdOverlay& overlay, GameObject* parent, const char* name, const char* operation, const char* caption,
                         Vec2 position, Vec2 size, Color color, int fontSize, Color captionColor) {
    GameObject* object = Box(parent, name, position, size, color, true);
    auto* button = object->AddComponent<Button>();
    // The operation is looked up as type name, dot, bound name: "Install" becomes
    // "AdOverlay.Install". The short name must match one bound in Register.
    const std::string qualified = std::string(AdOverlay::kTypeName) + "." + operation;
    button->onClick.push_back({&overlay, ComponentTypes::FindOperation(qualified), {}, qualified});
    Label(object, "Label", caption, {0, 0}, size, fontSize, captionColor);
    return object;
}

void Badge(GameObject* parent, Vec2 position) {
    GameObject* badge = Box(parent, "AdBadge", position, {84, 42}, {1.0f, 0.84f, 0.2f, 1});
    Label(badge, "Label", Texts().badge, {0, 0}, {84, 42}, 28, kInk)->resizeTextForBestFit = true;
}

}  // namespace

void AdOverlay::Register() {
    ComponentTypes::Register<AdOverlay>().Bind("Close", &AdOverlay::Close).Bind("Install", &AdOverlay::Install);
}

// The overlay belongs to its root object, which Close destroys, so the returned reference must not
// be used after that.
AdOverlay& AdOverlay::Open(Format format, bool autoClose, Listener listener) {
    // Binds Close and Install before the builders below look them up.
    Register();
    Engine& engine = Engine::Current();
    // A root made last is drawn last and is the first the hit test meets.
    GameObject* root = engine.CreateObject("AdOverlay");
    engine.DontDestroyOnLoad(root);
    root->transform.sizeDelta = kCanvasSize;
    auto* backdrop = root->AddComponent<ImageComponent>();
    backdrop->raycastTarget = true;
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->format_ = format;
    overlay->autoClose_ = autoClose;
    overlay->listener_ = std::move(listener);
    if (format == Format::Interstitial) {
        backdrop->color = {0.06f, 0.06f, 0.08f, 0.92f};
        overlay->BuildInterstitial();
    } else {
        backdrop->color = {0, 0, 0, 1};
        overlay->BuildRewarded();
    }
    return *overlay;
}

GameObject* AdOverlay::OpenNativeCard(Vec2 centre, Vec2 size) {
    Engine& engine = Engine::Current();
    GameObject* root = engine.CreateObject("NativeAdCard");
    root->transform.localPosition = {centre.x, centre.y, 0};
    root->transform.sizeDelta = size;
    auto* card = root->AddComponent<ImageComponent>();
    card->color = {0.97f, 0.97f, 0.95f, 1};
    card->raycastTarget = true;  // the card takes its own taps
    // Laid out on the card's height, so any placeholder gets a readable card.
    const float h = size.y;
    // For a card of 600 by 160 the icon is 112 wide and spans -276 to -164, a margin of 0.15 h on
    // both sides; the text then starts at -140.
    const float icon = h * 0.7f;
    const float left = -size.x / 2;
    GameObject* art = Box(root, "AdIcon", {left + h * 0.15f + icon / 2, 0}, {icon, icon}, {0.98f, 0.80f, 0.30f, 1});
    Box(art, "Screen", {0, icon * 0.08f}, {icon * 0.6f, icon * 0.42f}, {0.55f, 0.85f, 1.0f, 1});
    Box(art, "Desk", {0, -icon * 0.3f}, {icon * 0.8f, icon * 0.12f}, {0.55f, 0.35f, 0.2f, 1});
    const float textLeft = left + h * 0.3f + icon;
    // The second limit keeps the button from growing too wide on a long, low card: 1000 by 100
    // gives 160, not 280.
    const float buttonWidth = std::min(size.x * 0.28f, h * 1.6f);
    // What the icon, button and margins leave over, size.x - buttonWidth - 1.2 h. At 600 by 160
    // that is 600 - 168 - 192 = 240, so the text ends at 100 and the button starts at 116.
    const float textWidth = size.x / 2 - buttonWidth - h * 0.2f - textLeft;
    const float textX = textLeft + textWidth / 2;
    Label(root, "AdTitle", "Tidy Desk Pro", {textX, h * 0.17f}, {textWidth, h * 0.34f}, static_cast<int>(h * 0.22f), kInk,
          TextAlign::MiddleLeft);
    Label(root, "AdTagline", Texts().deskTagline, {textX, -h * 0.2f}, {textWidth, h * 0.4f}, static_cast<int>(h * 0.14f),
          {0.35f, 0.35f, 0.4f, 1}, TextAlign::MiddleLeft)
        ->resizeTextForBestFit = true;
    // Only a picture of a button: the box is no hit target and has no operation, as the card
    // itself takes the taps.
    GameObject* install = Box(root, "AdInstallButton", {size.x / 2 - h * 0.1f - buttonWidth / 2, 0}, {buttonWidth, h * 0.42f},
                              {0.2f, 0.7f, 0.35f, 1});
    Label(install, "Label", Texts().install, {0, 0}, {buttonWidth, h * 0.42f}, static_cast<int>(h * 0.17f), kWhite)
        ->resizeTextForBestFit = true;
    // The badge is 84 by 42, so its right edge lies 4 units inside the card and its top edge 5
    // units above it.
    Badge(root, {size.x / 2 - 46, size.y / 2 - 16});
    return root;
}

void AdOverlay::BuildInterstitial() {
    GameObject* root = &gameObject();
    // The card spans -480 to 520 in height, which leaves the close button, whose lower edge is at
    // 543, clear above it.
    GameObject* card = Box(root, "AdCard", {0, 20}, {620, 1000}, kWhite);

    GameObject* art = Box(card, "AdArt", {0, 200}, {620, 560}, {0.98f, 0.80f, 0.30f, 1});
    Label(art, "Headline", "TIDY DESK PRO", {0, 200}, {600, 100}, 64, kWhite);
    GameObject* monitor = Box(art, "Monitor", {-90, -10}, {230, 170}, {0.2f, 0.22f, 0.26f, 1});
    Box(monitor, "Screen", {0, 5}, {206, 140}, {0.55f, 0.85f, 1.0f, 1});
    Box(art, "Stand", {-90, -115}, {40, 40}, {0.2f, 0.22f, 0.26f, 1});
    Box(art, "Plant", {170, -75}, {64, 110}, {0.25f, 0.65f, 0.3f, 1});
    Box(art, "Pot", {170, -125}, {80, 40}, {0.8f, 0.4f, 0.25f, 1});
    Box(art, "Desk", {0, -175}, {520, 50}, {0.55f, 0.35f, 0.2f, 1});

    Label(card, "AdTitle", "Tidy Desk Pro", {0, -140}, {560, 70}, 48, kInk);
    Label(card, "AdTagline", Texts().deskTagline, {0, -210}, {560, 80}, 32, {0.35f, 0.35f, 0.4f, 1})->resizeTextForBestFit = true;
    Label(card, "AdRating", Texts().deskRating, {0, -280}, {560, 60}, 30, {0.95f, 0.6f, 0.1f, 1});
    ActionButton(*this, card, "AdInstallButton", "Install", Texts().install, {0, -400}, {420, 110}, {0.2f, 0.7f, 0.35f, 1}, 48, kWhite);
    Badge(card, {-257, 469});

    // The back key closes the advertisement as its close button does.
    closeButton_ = ActionButton(*this, root, "AdCloseButton", "Close", "×", {300, 585}, {84, 84}, {0.85f, 0.85f, 0.88f, 1}, 60, kInk);
    closeButton_->AddComponent<BackButton>();
    // Hidden until Update has counted kCloseShowsAfterSeconds.
    closeButton_->SetActive(false);
}

void AdOverlay::BuildRewarded() {
    GameObject* root = &gameObject();
    GameObject* video = Box(root, "AdVideo", {0, 170}, {720, 760}, {0.45f, 0.75f, 0.95f, 1});
    Label(video, "Headline", "COFFEE RUSH", {0, 260}, {700, 110}, 72, kWhite);
    Label(video, "Subline", Texts().coffeeSubline, {0, 175}, {700, 60}, 36, kWhite);
    Box(video, "Sun", {230, 60}, {120, 120}, {1.0f, 0.9f, 0.4f, 1});
    Box(video, "Counter", {0, -280}, {720, 200}, {0.5f, 0.3f, 0.18f, 1});
    // Starts where ShowProgress puts the cup at progress 0; the two positions have to be changed
    // together.
    movingCup_ = Box(video, "Cup", {-300, -125}, {90, 110}, {0.97f, 0.97f, 0.95f, 1});
    Box(movingCup_, "Coffee", {0, 40}, {74, 22}, {0.35f, 0.2f, 0.1f, 1});

    GameObject* bar = Box(root, "AdProgress", {0, -220}, {720, 16}, {0.25f, 0.25f, 0.28f, 1});
    progressFill_ = Box(bar, "Fill", {-360, 0}, {0, 16}, {1.0f, 0.84f, 0.2f, 1});
    // With the pivot on its left edge, at -360 where the bar begins, the fill grows to the right
    // only. A centred pivot would spread it both ways.
    progressFill_->transform.pivot = {0, 0.5f};

    Badge(root, {-313, 595});
    countdown_ = Label(root, "AdCountdown", "", {-50, 595}, {420, 60}, 32, kWhite, TextAlign::MiddleLeft);

    Label(root, "AdTitle", "Coffee Rush", {0, -320}, {640, 70}, 48, kWhite);
    Label(root, "AdTagline", Texts().coffeeTagline, {0, -390}, {640, 60}, 32, {0.75f, 0.75f, 0.8f, 1})->resizeTextForBestFit = true;
    ActionButton(*this, root, "AdInstallButton", "Install", Texts().install, {0, -510}, {420, 110}, {0.95f, 0.55f, 0.15f, 1}, 48,
                 kWhite);
    closeButton_ = ActionButton(*this, root, "AdCloseButton", "Close", "×", {310, 595}, {76, 76}, {0.3f, 0.3f, 0.33f, 1}, 56, kWhite);
    closeButton_->AddComponent<BackButton>();
    closeButton_->SetActive(false);
    // Must come after the fill, the cup and the countdown exist, as it writes to all three. It
    // gives the countdown its first text before any Update.
    ShowProgress();
}

void AdOverlay::ShowProgress() {
    // The clock runs on while the finished video stays open; the clamp stops the bar and the cup
    // at their ends. Halfway, at 2.5 s, the fill is 360 wide and the cup stands at x = 0.
    const float progress = std::clamp(shownSeconds_ / kVideoSeconds, 0.0f, 1.0f);
    progressFill_->transform.sizeDelta.x = 720 * progress;
    movingCup_->transform.localPosition.x = -300 + 600 * progress;
    // The absolute sine makes hops of up to 12 units, one about every half second. It uses the
    // unclamped clock, so the cup keeps hopping in place after the end.
    movingCup_->transform.localPosition.y = -125 + 12 * std::fabs(std::sin(shownSeconds_ * 6));
    // The text changes once a second, not every frame.
    const int secondsLeft = watchedToEnd() ? 0 : static_cast<int>(std::ceil(kVideoSeconds - shownSeconds_));
    // Rounding up shows 5 at the start and 1 at 4.2 s; 0 comes only with watchedToEnd(), so the
    // earned text agrees with what Close reports. The initial -1 matches no count, so the first
    // call always writes.
    if (secondsLeft == countdownShown_) return;
    countdownShown_ = secondsLeft;
    const AdTexts& texts = Texts();
    countdown_->text = secondsLeft == 0 ? texts.rewardEarned : texts.rewardIn + std::to_string(secondsLeft) + texts.seconds;
}

void AdOverlay::Update() {
    if (closed_) return;
    // A scene loaded while the advertisement is up must not cover it.
    const auto& roots = gameObject().engine().roots();
    // Setting no parent again is relied on to move this root to the end of the list, where it is
    // drawn last and hit first.
    if (!roots.empty() && roots.back() != &gameObject()) gameObject().SetParent(nullptr);

    shownSeconds_ += Time::deltaTime();
    if (shownSeconds_ >= kCloseShowsAfterSeconds && !closeButton_->activeSelf()) closeButton_->SetActive(true);
    if (format_ == Format::Rewarded) ShowProgress();
    if (!autoClose_) return;
    // An interstitial closes at 3 s and a video at 5 + 0.5 = 5.5 s, past its end, so a video
    // closed this way counts as watched.
    const float closeAt = format_ == Format::Interstitial ? kInterstitialAutoCloseSeconds : kVideoSeconds + kVideoAutoCloseDelay;
    if (shownSeconds_ >= closeAt) Close();
}

void AdOverlay::Close() {
    // The close button, the back key and the timer all lead here; only the first call reports, so
    // one advertisement cannot grant two rewards.
    if (closed_) return;
    closed_ = true;
    // The format is checked too, since an interstitial left open for 5 s would also pass
    // watchedToEnd().
    const bool watched = format_ == Format::Rewarded && watchedToEnd();
    // Copied out because listener_ goes with the component. The callback runs last and touches no
    // member, so it may open another overlay.
    const auto closed = listener_.closed;
    gameObject().engine().Destroy(&gameObject());
    if (closed) closed(watched);
}

// Reports the tap and leaves the overlay open with its clock running; each further tap reports
// again.
void AdOverlay::Install() {
    if (listener_.clicked) listener_.clicked();
}
