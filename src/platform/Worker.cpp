/*
 * Captures the maker's current run, then starts a thread that adopts it before working; inline
 * under Emscripten.
 */
#include "platform/Worker.hpp"

#include "platform/RunState.hpp"

Worker::Worker(std::function<void()> work) {
#ifdef __EMSCRIPTEN__
    work();
#else
    thread_ = std::thread([run = &RunState::Current(), work = std::move(work)] {
        RunState::ServeOnThisThread(*run);
        work();
    });
#endif
}
