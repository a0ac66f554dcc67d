// The consent canvas, made once per scene.
#include "publisher/GDPRCanvasCreator.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

void GDPRCanvasCreator::Start() { gameObject().engine().Instantiate(gdprCanvas); }
