// The consent canvas, made once per scene with the scene's continuation.
#include "publisher/GDPRCanvasCreator.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "publisher/GDPR.hpp"

// The canvas's own components start later in this pass, so the check sees the continuation.
void GDPRCanvasCreator::Start() {
    GameObject* canvas = gameObject().engine().Instantiate(gdprCanvas);
    if (GDPR* gdpr = canvas ? canvas->GetComponent<GDPR>() : nullptr) gdpr->acceptEvent = acceptEvent;
}
