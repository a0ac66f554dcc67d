// Fits a screen layout into the display's safe area: it loses the same share of its height as the screen
// loses to notches and rounded corners, half at the top and half at the bottom.
#pragma once

class RectTransform;

class NotchCanvasScaler {
public:
    // With the device's screen and safe area.
    static void Resize(RectTransform& rect);
    // With a screen `screenHeight` high whose safe area is `safeHeight` high (same unit for both).
    static void Resize(RectTransform& rect, float screenHeight, float safeHeight);
};
