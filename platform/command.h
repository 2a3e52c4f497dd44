#pragma once
// Commands between the panes, the libraries and the main window. The main
// window is a CommandTarget; "SendMessage WM_COMMAND" is a direct call of
// zCommand, "PostMessage" a call queued on the host.
#include <cstdint>

namespace platform {

class CommandTarget {
public:
    virtual ~CommandTarget();
    virtual intptr_t zCommand(int id, intptr_t lParam) = 0;
};

// Sends a command now; returns 0 when there is no target.
intptr_t zSendCommand(CommandTarget* target, int id, intptr_t lParam = 0);
// Queues a command to run after the current event.
void zPostCommand(CommandTarget* target, int id, intptr_t lParam = 0);

}  // namespace platform

// Plies travel packed: move number in the high word, colour in the low word.
constexpr intptr_t MAKELONG(int low, int high) {
    return static_cast<intptr_t>(static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16) |
                                                      static_cast<uint16_t>(low)));
}
constexpr int16_t LOWORD(intptr_t l) { return static_cast<int16_t>(static_cast<uint32_t>(l) & 0xFFFF); }
constexpr int16_t HIWORD(intptr_t l) { return static_cast<int16_t>((static_cast<uint32_t>(l) >> 16) & 0xFFFF); }
