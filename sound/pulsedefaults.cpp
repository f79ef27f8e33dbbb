/*
 * Asks a PulseAudio server whether it names both a default sink and a default source. A private
 * main loop runs one blocking iteration at a time until the context fails or the server-info
 * answer arrives, and then everything is torn down. Only an answer that arrived and found a
 * default missing gives true.
 */
#include "sound/pulsedefaults.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

namespace dovik {

namespace {

struct Answer {
    bool done = false;
    bool lacks = false;
};

void OnServerInfo(pa_context *, const pa_server_info *info, void *data)
{
    auto *answer = static_cast<Answer *>(data);
    answer->done = true;
    answer->lacks = !info || !info->default_sink_name || !info->default_source_name;
}

} // namespace

bool PulseLacksDefaults()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Dovik");
    Answer answer;
    bool asked = false;
    // With PA_CONTEXT_NOAUTOSPAWN, an absent server fails the connect and the result stays false.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state) || answer.done)
                break;
            // asked keeps the request to a single send, however many iterations follow READY.
            if (state == PA_CONTEXT_READY && !asked) {
                asked = true;
                pa_operation *operation = pa_context_get_server_info(context, OnServerInfo, &answer);
                if (!operation)
                    break;
                pa_operation_unref(operation);
            }
            if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return answer.done && answer.lacks;
}

} // namespace dovik
