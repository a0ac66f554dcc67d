// Rectangle transform geometry.
#include "platform/RectTransform.hpp"

#include "platform/GameObject.hpp"

#include <utility>
#include <vector>

Vec2 RectTransform::ParentSize() const {
    // Recurses upwards: a parent with anchors apart asks its own parent in turn, and a root ends
    // the chain at the canvas.
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform.Size() : kCanvasSize;
}

Vec2 RectTransform::ParentPivotOffset() const {
    const GameObject* parent = owner_.parent();
    // The canvas acts as a parent with its pivot at the centre, so its lower-left corner is (-360,
    // -640).
    if (!parent) return {-kCanvasSize.x * 0.5f, -kCanvasSize.y * 0.5f};
    return parent->transform.RectMin();
}

Vec2 RectTransform::Size() const {
    // With the anchors together on both axes the parent's share is zero, so the walk up the
    // ancestors is skipped. Otherwise a span of 0 to 1 under a 720 wide parent with sizeDelta.x
    // -40 gives 680.
    const Vec2 parent = (anchorMin == anchorMax) ? Vec2{} : ParentSize();
    return {(anchorMax.x - anchorMin.x) * parent.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * parent.y + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 parent = (anchorMin == anchorMax) ? Vec2{} : ParentSize();
    // Solves the sum in Size() for sizeDelta, and goes through SetSizeDelta so that descendants
    // are repositioned too.
    SetSizeDelta({size.x - (anchorMax.x - anchorMin.x) * parent.x, size.y - (anchorMax.y - anchorMin.y) * parent.y});
}

namespace {
void CollectAnchored(const GameObject& object, std::vector<std::pair<GameObject*, Vec2>>& out) {
    for (GameObject* child : object.children()) {
        out.emplace_back(child, child->transform.AnchoredPosition());
        // The whole subtree is needed, not just the children: a stretched child changes size as
        // well, which moves the reference points of its own children.
        CollectAnchored(*child, out);
    }
}
}  // namespace

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta) return;
    if (owner_.children().empty()) {
        sizeDelta = size;
        return;
    }
    std::vector<std::pair<GameObject*, Vec2>> anchored;
    // Must run before sizeDelta changes, because anchored positions are computed from the current
    // parent sizes and could not be recovered afterwards.
    CollectAnchored(owner_, anchored);
    sizeDelta = size;
    for (auto& [child, position] : anchored) child->transform.SetAnchoredPosition(position);
}

// For a root with both anchors at (0.5, 1) the reference is (0, 640), so a localPosition.y of 600
// reads as -40.
Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 parent = ParentSize();
    const Vec2 corner = ParentPivotOffset();
    // The anchor reference point: between the anchors, weighted by the pivot.
    const Vec2 reference{corner.x + parent.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                         corner.y + parent.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    return {localPosition.x - reference.x, localPosition.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Shifting by the difference avoids working out the reference point again; localPosition.z is
    // left alone.
    const Vec2 current = AnchoredPosition();
    localPosition.x += position.x - current.x;
    localPosition.y += position.y - current.y;
}

Vec2 RectTransform::RectMin() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y};
}

Vec2 RectTransform::RectMax() const {
    const Vec2 size = Size();
    return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
}

Affine2 RectTransform::LocalMatrix() const {
    return Affine2::Compose({localPosition.x, localPosition.y}, localRotationZ, {localScale.x, localScale.y});
}

Affine2 RectTransform::WorldMatrix() const {
    const GameObject* parent = owner_.parent();
    // The parent's matrix stands on the left, so a point passes through the local transform first
    // and then up the ancestors.
    return parent ? parent->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 RectTransform::WorldPosition() const {
    const Affine2 m = WorldMatrix();
    return {m.tx, m.ty};
}

void RectTransform::SetWorldPosition(Vec2 canvasPoint) {
    const GameObject* parent = owner_.parent();
    Vec2 local = canvasPoint;
    if (parent) {
        Affine2 inverse;
        // A matrix without an inverse, as from a zero scale up the chain, leaves the position as
        // it was.
        if (!parent->transform.WorldMatrix().Invert(inverse)) return;
        local = inverse.Apply(canvasPoint);
    }
    localPosition.x = local.x;
    localPosition.y = local.y;
}

Vec2 RectTransform::WorldCenter() const {
    const Vec2 lo = RectMin(), hi = RectMax();
    return WorldMatrix().Apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
}

void RectTransform::CanvasBounds(Vec2& min, Vec2& max) const { WorldMatrix().Bounds(RectMin(), RectMax(), min, max); }

bool RectTransform::Contains(Vec2 canvasPoint) const {
    Affine2 inverse;
    if (!WorldMatrix().Invert(inverse)) return false;
    // Taken back to local space, the test is a plain box comparison. Edges count as inside, and a
    // negative size contains nothing since lo then exceeds hi.
    const Vec2 p = inverse.Apply(canvasPoint);
    const Vec2 lo = RectMin(), hi = RectMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}
