/*
 * Advances nested coroutines by resuming the innermost awaited routine first, until one yields a
 * Wait or the outermost ends.
 */
#include "platform/scene/routine.h"

namespace korvanta::inline scene {

namespace {

const Wait* resume(Routine::Frame frame) {
    Routine::promise_type& promise = frame.promise();
    while (!frame.done()) {
        if (promise.inner) {
            if (const Wait* wait = resume(promise.inner)) return wait;
            // The inner routine has ended, so its awaiter continues within the same advance.
            promise.inner = {};
        }
        frame.resume();
        if (!frame.done() && !promise.inner) return &promise.wait;
    }
    if (promise.failure) std::rethrow_exception(promise.failure);
    return nullptr;
}

} // namespace

const Wait* Routine::advance() { return resume(frame); }

} // namespace korvanta::inline scene
