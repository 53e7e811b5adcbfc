/*
 * Passes clock calls to the current backend.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace plat {

int Millisecs() {
    return detail::backend().millisecs();
}

void Delay(int ms) {
    // Zero or negative waits never reach it.
    if (ms > 0) detail::backend().delay(ms);
}

}  // namespace plat
