// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandProbe.h"

#include "ErrorLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client.h>
#include <xdg-shell-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    WaylandDesktop desktop;
    std::vector<wl_output*> outputs;
    // The globals that asking for decorations needs: their names, 0 where there is none.
    uint32_t compositor = 0, shell = 0, decorations = 0;
};

// An unmapped toplevel that asks for server-side decorations; the answer comes with its first
// configure.
struct FrameQuestion {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* shellSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    zxdg_toplevel_decoration_v1* decoration = nullptr;
    bool answered = false;
    bool drawn = false;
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
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        probe->compositor = name;
    else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
        probe->shell = name;
    else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0)
        probe->decorations = name;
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

void Ping(void*, xdg_wm_base* shell, uint32_t serial)
{
    xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener kShellListener = {Ping};

void SurfaceConfigure(void*, xdg_surface*, uint32_t) {}
const xdg_surface_listener kSurfaceListener = {SurfaceConfigure};

void DecorationConfigure(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode)
{
    auto* question = static_cast<FrameQuestion*>(data);
    question->answered = true;
    question->drawn = mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}
const zxdg_toplevel_decoration_v1_listener kDecorationListener = {DecorationConfigure};

// Asks for server-side decorations; the answer comes in the next round trip. Each global is bound
// at version 1, which is all that this needs.
void AskForAFrame(wl_registry* registry, const Probe& probe, FrameQuestion& question)
{
    question.compositor = static_cast<wl_compositor*>(
        wl_registry_bind(registry, probe.compositor, &wl_compositor_interface, 1));
    question.shell = static_cast<xdg_wm_base*>(
        wl_registry_bind(registry, probe.shell, &xdg_wm_base_interface, 1));
    xdg_wm_base_add_listener(question.shell, &kShellListener, nullptr);
    question.decorations = static_cast<zxdg_decoration_manager_v1*>(
        wl_registry_bind(registry, probe.decorations, &zxdg_decoration_manager_v1_interface, 1));
    question.surface = wl_compositor_create_surface(question.compositor);
    question.shellSurface = xdg_wm_base_get_xdg_surface(question.shell, question.surface);
    xdg_surface_add_listener(question.shellSurface, &kSurfaceListener, nullptr);
    question.toplevel = xdg_surface_get_toplevel(question.shellSurface);
    question.decoration =
        zxdg_decoration_manager_v1_get_toplevel_decoration(question.decorations, question.toplevel);
    zxdg_toplevel_decoration_v1_add_listener(question.decoration, &kDecorationListener, &question);
    zxdg_toplevel_decoration_v1_set_mode(question.decoration,
                                         ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    // With no buffer attached, the commit asks for the first configure and shows nothing.
    wl_surface_commit(question.surface);
}

// Destroys what AskForAFrame made, if anything, the decoration before its toplevel as the
// protocol requires.
void ForgetTheQuestion(const FrameQuestion& question)
{
    if (!question.decoration)
        return;
    zxdg_toplevel_decoration_v1_destroy(question.decoration);
    xdg_toplevel_destroy(question.toplevel);
    xdg_surface_destroy(question.shellSurface);
    wl_surface_destroy(question.surface);
    zxdg_decoration_manager_v1_destroy(question.decorations);
    xdg_wm_base_destroy(question.shell);
    wl_compositor_destroy(question.compositor);
}

void Done(void* data, wl_callback*, uint32_t)
{
    *static_cast<bool*>(data) = true;
}
const wl_callback_listener kCallbackListener = {Done};

// libwayland's log handler: its lines (a protocol error) as the game's own.
void SayLibraryLine(const char* format, va_list arguments)
{
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string text = line;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    SayOnStandardError("libwayland: " + text);
}

// The path of the socket that `display` names: in XDG_RUNTIME_DIR unless it is absolute; empty
// where there is none.
std::string SocketPath(const std::string& display)
{
    if (display.empty() || display.front() == '/')
        return display;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    return std::string(runtime) + '/' + display;
}

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Polls `fd` for `events` until the deadline.
bool Ready(int fd, short events, Clock::time_point deadline)
{
    pollfd ready{fd, events, 0};
    int n;
    do {
        n = ::poll(&ready, 1, MillisecondsUntil(deadline));
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

// A non-blocking connection to the socket at `path`, by the deadline; -1 with errno, ETIMEDOUT for
// a compositor that takes none in time.
int Connect(const std::string& path, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A Unix socket connects at once, to a compositor that has not accepted it yet, unless the
    // queue of connections that it has not accepted is full: a blocking connect then waits for
    // room as long as SO_SNDTIMEO allows, and says EAGAIN after.
    int connected;
    do {
        const int left = std::max(MillisecondsUntil(deadline), 1);
        const timeval timeout{left / 1000, left % 1000 * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR && MillisecondsUntil(deadline) > 0);
    if (connected == 0 && ::fcntl(fd, F_SETFL, O_NONBLOCK) == 0)
        return fd;
    const int error = errno == EAGAIN || errno == EINTR ? ETIMEDOUT : errno;
    ::close(fd);
    errno = error;
    return -1;
}

// wl_display_roundtrip, by the deadline: flushes the requests and dispatches the events up to the
// sync's done.
WaylandDesktop::Answer RoundTrip(wl_display* display, Clock::time_point deadline)
{
    bool done = false;
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &kCallbackListener, &done);
    WaylandDesktop::Answer answer = WaylandDesktop::Answer::Answered;
    const int fd = wl_display_get_fd(display);
    while (!done) {
        if (wl_display_flush(display) < 0) {
            if (errno != EAGAIN) {
                answer = WaylandDesktop::Answer::Broken;
                break;
            }
            if (!Ready(fd, POLLOUT, deadline)) {
                answer = WaylandDesktop::Answer::Silent;
                break;
            }
            continue;
        }
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                answer = WaylandDesktop::Answer::Broken;
                break;
            }
            continue;
        }
        if (!Ready(fd, POLLIN, deadline)) {
            wl_display_cancel_read(display);
            answer = WaylandDesktop::Answer::Silent;
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            answer = WaylandDesktop::Answer::Broken;
            break;
        }
    }
    wl_callback_destroy(callback);
    return answer;
}

} // namespace

WaylandDesktop ProbeWaylandDesktop(const std::string& displayName,
                                   std::chrono::milliseconds deadline)
{
    Probe probe;
    // A connection handed over is Qt's: libwayland would take it.
    if (std::getenv("WAYLAND_SOCKET"))
        return probe.desktop;
    const std::string path = SocketPath(displayName);
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return probe.desktop;

    const Clock::time_point by = Clock::now() + deadline;
    WaylandDesktop& desktop = probe.desktop;
    const int fd = Connect(path, by);
    if (fd < 0) {
        desktop.answer =
            errno == ETIMEDOUT ? WaylandDesktop::Answer::Silent : WaylandDesktop::Answer::Broken;
        desktop.error = errno;
        return desktop;
    }
    wl_log_set_handler_client(SayLibraryLine);
    wl_display* display = wl_display_connect_to_fd(fd);
    if (!display) { // libwayland has closed fd
        desktop.answer = WaylandDesktop::Answer::Broken;
        desktop.error = ENOMEM;
        return desktop;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &probe);
    // The first round trip brings the globals; the second the outputs' scale and, with
    // xdg-decoration, the answer about decorations.
    FrameQuestion question;
    desktop.answer = RoundTrip(display, by);
    if (desktop.answer == WaylandDesktop::Answer::Answered) {
        if (probe.decorations && probe.compositor && probe.shell)
            AskForAFrame(registry, probe, question);
        desktop.answer = RoundTrip(display, by);
    }
    // With xdg-decoration but no answer in time: taken to draw them, as it offers.
    if (probe.decorations) {
        desktop.frames = question.answered && !question.drawn ? WaylandDesktop::Frames::Refused
                                                              : WaylandDesktop::Frames::Drawn;
    }
    ForgetTheQuestion(question);
    if (desktop.answer == WaylandDesktop::Answer::Broken) {
        const int error = wl_display_get_error(display);
        desktop.error = error != 0 ? error : EPROTO;
    }
    for (wl_output* output : probe.outputs)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display); // closes fd
    return desktop;
}
