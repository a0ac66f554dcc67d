// Fitting a layout into the safe area.
#include "widgets/NotchCanvasScaler.hpp"

#include "platform/Device.hpp"
#include "platform/RectTransform.hpp"

void NotchCanvasScaler::Resize(RectTransform& rect) {
    // The safe area is given in canvas units hidden at the top and bottom of the reference canvas.
    const SafeArea area = Device::safeArea();
    Resize(rect, kCanvasSize.y, kCanvasSize.y - area.top - area.bottom);
}

void NotchCanvasScaler::Resize(RectTransform& rect, float screenHeight, float safeHeight) {
    if (screenHeight <= 0) return;
    const float m = (1 - safeHeight / screenHeight) * rect.Size().y;
    // The vertical edge offsets from the anchors become +m/2 (bottom) and -m/2 (top); the horizontal
    // ones stay. In size and anchored position that is a height of -m beyond the anchors' span and the
    // pivot placed between the two edges.
    const float bottom = m / 2, top = -m / 2;
    rect.SetSizeDelta({rect.sizeDelta.x, top - bottom});
    const Vec2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.x, bottom + rect.sizeDelta.y * rect.pivot.y});
}
