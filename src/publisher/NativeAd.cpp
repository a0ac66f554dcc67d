// The placeholder's one-time measurement: the rectangle's corners through the canvas's letterbox onto
// the screen.
#include "publisher/NativeAd.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Renderer.hpp"
#include "publisher/VashelAdManager.hpp"

// A later placeholder replaces an earlier one here but leaves firstFlg alone, so a frame already
// measured stays in use.
void NativeAd::Awake() { Run().s_instance = this; }

void NativeAd::ShowNativeAd() {
    VashelAdManager& manager = VashelAdManager::Instance();
    // Whichever getter runs first takes the measurement, and the others read the stored values.
    if (manager.IsReadyNative()) manager.ShowNative(GetX(), GetY(), GetWidth(), GetHeight());
}

bool NativeAd::FirstGetWAndH() {
    NativeAd* placeholder = Run().s_instance.get();
    // Tested before the stored frame is used, so the getters answer 0 without a placeholder even
    // after a measurement.
    if (!placeholder) {
        Log::Error("s_instance == null ");
        return false;
    }
    if (Run().firstFlg) placeholder->Measure();
    return true;
}

float NativeAd::GetX() { return FirstGetWAndH() ? Run().m_x : 0; }
float NativeAd::GetY() { return FirstGetWAndH() ? Run().m_y : 0; }
float NativeAd::GetWidth() { return FirstGetWAndH() ? Run().m_width : 0; }
float NativeAd::GetHeight() { return FirstGetWAndH() ? Run().m_height : 0; }

void NativeAd::Measure() {
    const RectTransform& rect = gameObject().transform;
    const Affine2 world = rect.WorldMatrix();
    const Vec2 centre = rect.WorldCenter();
    const Vec2 size = rect.Size();
    // The lengths of the matrix's two axis vectors give the scale without the rotation, so the
    // frame below is upright.
    const Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
    const Vec2 screen = Device::screenSize();
    const CanvasView view = CanvasView::Letterbox(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Screen pixels with y down from the top.
    const Vec2 topLeft = view.ToPixel({centre.x - size.x * scale.x / 2, centre.y + size.y * scale.y / 2});
    const Vec2 bottomRight = view.ToPixel({centre.x + size.x * scale.x / 2, centre.y - size.y * scale.y / 2});
    const Vec2 middle = view.ToPixel(centre);
    float left = topLeft.x;
    float w = bottomRight.x - topLeft.x;
    const float unclampedH = std::abs(bottomRight.y - topLeft.y);
    float h = unclampedH;
    if (horizontal) {
        // With w 600 and h 400, h stays 400 and the width limit is 480, so left moves right by 60
        // and w becomes 480. With w 300 and h 500, h drops to 300 and w stays.
        h = std::min(h, w);
        if (w > 1.2f * h) {
            left += (w - 1.2f * h) / 2;
            w = 1.2f * h;
        }
    }
    RunValues& run = Run();
    run.m_x = left;
    // Uses the height from before the landscape limit, so lowering h does not move the top edge.
    run.m_y = middle.y - unclampedH / 2;
    run.m_width = w;
    run.m_height = h;
    run.firstFlg = false;
}
