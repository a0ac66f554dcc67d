// The Work 1 title's endless backdrop.
#include "shell/TitleAnimationManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Time.hpp"

namespace {

// Moves a leapfrogging layer; past -width it goes forward by two widths, so the pair keeps its spacing.
void Leapfrog(GameObject* layer, float dx, float width) {
    // A layer left unset in the scene is skipped. With width 1000, x at -1003 becomes 997; the
    // loop also catches up after a long frame, and the width check keeps a zero width from looping
    // forever.
    if (!layer) return;
    float& x = layer->transform.localPosition.x;
    x += dx;
    if (width > 0)
        while (x < -width) x += 2 * width;
}

}  // namespace

void TitleAnimationManager::Register() { ComponentTypes::Register<TitleAnimationManager>(); }

void TitleAnimationManager::Fields(FieldVisitor& f) {
    f.Field("tileScrollSpeed", tileScrollSpeed);
    f.Field("bgScrollSpeed", bgScrollSpeed);
    f.Field("objects", objects);
    f.Field("bg_0", bg_0);
    f.Field("bg_1", bg_1);
    f.Field("tile_0", tile_0);
    f.Field("tile_1", tile_1);
    f.Field("bgWidth", bgWidth);
    f.Field("objectsWidth", objectsWidth);
}

void TitleAnimationManager::Update() {
    // Turns seconds into 60ths: a frame of 1/30 s gives 2, so a speed of -3 moves a layer by -6.
    const float d = Time::deltaTime() * 60;
    if (objects) {
        Vec3& p = objects->transform.localPosition;
        p.x += d * bgScrollSpeed;
        // Unlike the pairs, this single layer restarts at exactly 0 and drops any overshoot; y is
        // reset as well and only z is kept.
        if (p.x < -objectsWidth) p = {0, 0, p.z};
    }
    Leapfrog(bg_0, d * bgScrollSpeed, bgWidth);
    Leapfrog(bg_1, d * bgScrollSpeed, bgWidth);
    // The tiles wrap at bgWidth too, so they need the same spacing as the backgrounds even though
    // they scroll at their own speed.
    Leapfrog(tile_0, d * tileScrollSpeed, bgWidth);
    Leapfrog(tile_1, d * tileScrollSpeed, bgWidth);
}
