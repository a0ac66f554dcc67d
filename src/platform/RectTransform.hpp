// The rectangle transform of a game object: anchors, pivot, size, local position, scale and z rotation.
#pragma once
#include "platform/Vec.hpp"

class GameObject;

// The reference canvas every root object sits on: 720 x 1280, origin at its centre, y up.
constexpr Vec2 kCanvasSize{720, 1280};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};       // size beyond the anchors' span (the whole size when anchors meet)
    Vec3 localPosition{0, 0, 0};    // the pivot's position relative to the parent's pivot
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;       // degrees, counter-clockwise

    // Size of the rectangle in its own units (anchors stretch it with the parent).
    Vec2 Size() const;
    void SetSize(Vec2 size);  // keeps the anchors, adjusts sizeDelta
    // Changes sizeDelta; descendants keep their anchored positions, so they follow their anchors
    // (an element anchored to the top edge stays at its distance from that edge).
    void SetSizeDelta(Vec2 size);

    // The pivot's offset from the point between the anchors (the editor's "anchored position").
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Local rectangle corners relative to the pivot: (xMin, yMin) and (xMax, yMax).
    Vec2 RectMin() const;
    Vec2 RectMax() const;

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;  // local space to canvas space
    Vec2 WorldPosition() const;   // the pivot on the canvas
    void SetWorldPosition(Vec2 canvasPoint);
    Vec2 WorldCenter() const;     // the rectangle's centre on the canvas
    // The upright box the rectangle covers on the canvas, rotation, scale and mirroring included.
    void CanvasBounds(Vec2& min, Vec2& max) const;
    // Whether a canvas point lies inside the rectangle, honouring rotation, scale and mirroring.
    bool Contains(Vec2 canvasPoint) const;

private:
    Vec2 ParentSize() const;
    Vec2 ParentPivotOffset() const;  // from the parent's pivot to the parent's rectangle corner (xMin, yMin)
    GameObject& owner_;
};
