#include "platform/Worker.hpp"

Worker::Worker(std::function<void()> work) {
#ifdef __EMSCRIPTEN__
    work();
#else
    thread_ = std::thread(std::move(work));
#endif
}
