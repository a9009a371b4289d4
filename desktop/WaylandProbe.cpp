#include "WaylandProbe.h"

#include <sys/stat.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Probe {
    WaylandDesktop desktop;
    std::vector<wl_output*> outputs;
};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t)
{
}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputScale(void* data, wl_output*, int32_t factor)
{
    auto* probe = static_cast<Probe*>(data);
    probe->desktop.scale = std::max<int>(probe->desktop.scale, factor);
}
void OutputText(void*, wl_output*, const char*) {}
// Bound at version 2, the output sends no name or description.
const wl_output_listener kOutputListener = {OutputGeometry, OutputMode, OutputDone,
                                            OutputScale,    OutputText, OutputText};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version)
{
    auto* probe = static_cast<Probe*>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        probe->desktop.serverFrames = true;
    // The scale event came with version 2.
    if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
        auto* output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(output, &kOutputListener, probe);
        probe->outputs.push_back(output);
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

// Whether the socket that the client library would connect to is there: WAYLAND_DISPLAY, or
// wayland-0, in XDG_RUNTIME_DIR unless it is an absolute path. Without one the library would
// only say, on standard error, that it has nowhere to look. Never with WAYLAND_SOCKET.
bool SocketIsThere()
{
    // A connection that a launcher has handed over is Qt's alone: the library would take it.
    if (std::getenv("WAYLAND_SOCKET"))
        return false;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    std::string path = display && *display ? display : "wayland-0";
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

WaylandDesktop ProbeWaylandDesktop()
{
    Probe probe;
    if (!SocketIsThere())
        return probe.desktop;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return probe.desktop;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &probe);
    // The first round trip brings the globals, the second what the outputs say of themselves.
    probe.desktop.reachable =
        wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    for (wl_output* output : probe.outputs)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return probe.desktop;
}
