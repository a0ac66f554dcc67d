// The stage select's level button.
#include "shell/StageSelectButton.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "platform/TapReaction.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {

namespace {
constexpr Color kLocked{1, 1, 1, 0.5f};
constexpr Vec2 kBadgeOffset{80, -58};  // from the button's centre
}  // namespace

void StageSelectButton::Register() { ComponentTypes::Register<StageSelectButton>(); }

void StageSelectButton::Initialize(int index, const Image* sprite, std::function<void(int)> onPointerClick) {
    const int progress = GameManager::Instance() ? GameManager::Instance()->GetSaveData().Progress() : 0;
    gameObject().transform.localScale = {1, 1, 1};
    _index = index;
    _image = gameObject().AddComponent<ImageComponent>();
    _image->sprite = sprite;
    _locked = progress < index;
    _image->color = _locked ? kLocked : Color::White();
    // Sized before the badge is placed, so the badge sits at the centre of the final rectangle.
    _image->SetNativeSize();

    if (index <= progress - 1) {
        GameObject* badge = gameObject().engine().CreateObject("OK", &gameObject());
        auto* badgeImage = badge->AddComponent<ImageComponent>();
        badgeImage->sprite = Resources::Get().LoadImage(kClearImage);
        badgeImage->raycastTarget = false;  // a tap on the badge is a tap on the button
        badge->transform.localScale = {1, 1, 1};
        badge->transform.anchorMin = badge->transform.anchorMax = {0.5f, 0.5f};
        badgeImage->SetNativeSize();
        badge->transform.SetAnchoredPosition(kBadgeOffset);
    }
    _onPointerClick = std::move(onPointerClick);
}

void StageSelectButton::OnPointerClick(const PointerEvent& event) {
    if (_locked) {
        TapReaction::RefusedAt(gameObject(), event.position);
        return;
    }
    if (_onPointerClick) _onPointerClick(_index);
}

}  // namespace MirvoEditor
