/*
 * Delivers commands to a target directly or through the host's queue.
 */
#include "command.h"

#include "host.h"

namespace platform {

CommandTarget::~CommandTarget() = default;

intptr_t zSendCommand(CommandTarget* target, int id, intptr_t lParam) {
    return target ? target->zCommand(id, lParam) : 0;
}

void zPostCommand(CommandTarget* target, int id, intptr_t lParam) {
    if (!target) return;
    // The lambda holds the raw pointer, so the target must outlive the queued call.
    host().post([target, id, lParam] { target->zCommand(id, lParam); });
}

}  // namespace platform
