// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11Probe.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Feeds the probe's parsers with hand-made property bytes, and its connection with a socket that
// never answers, so that no X server is needed. A DPI is read from resource text or from XSETTINGS
// bytes, with 0 for no usable value, and a whole scale is then taken from a DPI. A small builder
// writes the XSETTINGS bytes and keeps their count right as settings are added. The last tests
// hold the probe to its deadline from both sides.
TEST(X11ProbeTest, readsXftDpiFromTheResourcesAsQtDoes)
{
    // A later good line replaces an earlier one, but a later bad line does not reset it to 0. Here
    // 191.5 is rounded up to 192, while the 1024ths of XSETTINGS are cut.
    const struct {
        const char* name;
        std::string resources;
        int dpi;
    } cases[] = {
        {"none", "", 0},
        {"as xrdb writes it", "Xft.dpi:\t192\n", 192},
        {"among others", "Xcursor.size:\t24\nXft.dpi:\t120\nXft.antialias:\t1\n", 120},
        {"without a line end", "Xft.dpi:\t144", 144},
        {"the last one counts", "Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
        {"a fraction, rounded", "Xft.dpi:\t191.5\n", 192},
        {"blanks around the number", "Xft.dpi:\t 192 \r\n", 192},
        {"a space instead of the tab", "Xft.dpi: 192\n", 0},
        {"another name that starts alike", "Xft.dpix:\t192\n", 0},
        {"not a number", "Xft.dpi:\tlarge\n", 0},
        {"not positive", "Xft.dpi:\t0\n", 0},
        {"a later bad line keeps the good one", "Xft.dpi:\t192\nXft.dpi:\tbig\n", 192},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XftDpiOfResources(c.resources), c.dpi) << c.name;
}

// XSETTINGS as a settings manager writes them, in either byte order.
class Settings {
public:
    // Writes the twelve bytes of the header: the byte order, three unused bytes, the serial and
    // the count. The count starts at 0, and its place is kept so that Head can rewrite it.
    explicit Settings(bool mostFirst) : mostFirst(mostFirst)
    {
        bytes.push_back(mostFirst ? 1 : 0);
        bytes.append(3, '\0');
        Card(4, 7); // serial
        countAt = bytes.size();
        Card(4, 0);
    }
    // The cast keeps the bits of a negative value: -1 becomes four ff bytes in either order.
    Settings& Number(const std::string& name, std::int32_t value)
    {
        Head(0, name);
        Card(4, static_cast<std::uint32_t>(value));
        return *this;
    }
    // The length written is that of the text without its padding: "Adwaita" is written as 7, then
    // its seven bytes and one zero.
    Settings& Text(const std::string& name, const std::string& value)
    {
        Head(1, name);
        Card(4, static_cast<std::uint32_t>(value.size()));
        bytes += value;
        Pad(value.size());
        return *this;
    }
    // A reader has to step over exactly these eight bytes to find the next setting; their value
    // does not matter.
    Settings& Colour(const std::string& name)
    {
        Head(2, name);
        bytes.append(8, '\x7f');
        return *this;
    }
    std::string Bytes() const { return bytes; }

private:
    // Appends the low `size` bytes of the value. 7 in four bytes is 00 00 00 07 with the most
    // significant first, else 07 00 00 00.
    void Card(int size, std::uint32_t value)
    {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (mostFirst ? size - 1 - i : i);
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    }
    // The outer remainder adds nothing to a size already a multiple of four: 13 takes three zeros,
    // 8 none.
    void Pad(std::size_t size) { bytes.append((4 - size % 4) % 4, '\0'); }
    // Begins a setting of any type; the caller must append the value straight after it.
    void Head(int type, const std::string& name)
    {
        bytes.push_back(static_cast<char>(type));
        bytes.push_back('\0');
        Card(2, static_cast<std::uint32_t>(name.size()));
        bytes += name;
        Pad(name.size());
        Card(4, 1); // the serial of its last change
        ++settings;
        // The count is overwritten in place, since Card can only append.
        for (int i = 0; i < 4; ++i) {
            const int shift = 8 * (mostFirst ? 3 - i : i);
            bytes[countAt + i] = static_cast<char>((settings >> shift) & 0xff);
        }
    }

    bool mostFirst;
    std::string bytes;
    std::size_t countAt = 0;
    std::uint32_t settings = 0;
};

TEST(X11ProbeTest, readsXftDpiFromTheXSettingsInEitherByteOrder)
{
    for (const bool mostFirst : {false, true}) {
        const auto make = [mostFirst] { return Settings(mostFirst); };
        // 196608 / 1024 is 192. The scaling factor of 2 is not multiplied in, or the result would
        // be 384.
        const std::string gnome = make()
                                      .Text("Net/ThemeName", "Adwaita")
                                      .Colour("Gtk/Colour")
                                      .Number("Gdk/WindowScalingFactor", 2)
                                      .Number("Xft/DPI", 196608)
                                      .Bytes();
        // 98304 is 96 * 1024, so 1023 more still gives 96. The cut by two bytes halves the last
        // value. The first 14 bytes are the header, a type and its unused byte; ff ff then claims
        // a name of 65535 bytes in either order.
        const struct {
            const char* name;
            std::string settings;
            int dpi;
        } cases[] = {
            {"none at all", "", 0},
            {"no settings", make().Bytes(), 0},
            {"at scale 2, after texts, colours and numbers", gnome, 192},
            {"in 1024ths, cut to the whole", make().Number("Xft/DPI", 98304 + 1023).Bytes(), 96},
            {"not positive", make().Number("Xft/DPI", -1).Bytes(), 0},
            {"another number only", make().Number("Gdk/WindowScalingFactor", 2).Bytes(), 0},
            {"cut short in the middle", gnome.substr(0, gnome.size() - 2), 0},
            {"a name longer than the rest", gnome.substr(0, 14) + std::string("\xff\xff", 2), 0},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(XftDpiOfXSettings(c.settings), c.dpi)
                << c.name << (mostFirst ? ", most significant byte first" : "");
        }
    }
    EXPECT_EQ(XftDpiOfXSettings(std::string("\x02\0\0\0", 4)), 0) << "no such byte order";
}

TEST(X11ProbeTest, takesTheWholeScaleOfTheDpi)
{
    // The scale is the DPI divided by 96 and cut, but at least 1: 191 gives 1, 240 gives 2, and
    // both 72 and 0 give 1.
    const struct {
        int dpi, scale;
    } cases[] = {{96, 1}, {120, 1}, {191, 1}, {192, 2}, {240, 2}, {288, 3}, {72, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleOfDpi(c.dpi), c.scale) << c.dpi;
}

// An X server of the test's own that never answers, as a stopped one: it listens on a display's
// abstract socket, as X servers do on Linux, and never accepts.
class SilentXServer {
public:
    SilentXServer()
    {
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The first display whose abstract socket is free: nothing else can take it now.
        for (number = 6000; number < 7000; ++number) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            // The first byte of the path stays zero, which makes the name an abstract one, with no
            // file to remove.
            std::memcpy(address.sun_path + 1, name.data(), name.size());
            // Counts the leading zero and the name only: in an abstract name trailing zeros would
            // count as part of it.
            const auto size =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            // A bind that fails leaves the socket unbound, so the same one can try the next
            // number.
            if (::bind(listening, reinterpret_cast<sockaddr*>(&address), size) == 0)
                break;
        }
        // The kernel completes connections into this queue without an accept, so a client connects
        // and then waits for a reply.
        EXPECT_EQ(::listen(listening, 4), 0);
    }
    ~SilentXServer() { ::close(listening); }

    std::string display() const { return ":" + std::to_string(number); }

private:
    int listening = -1;
    int number = 0;
};

// The probe says whether the server answered, refused the game or gave no answer by its
// deadline; without a display named, it asks nobody.
TEST(X11ProbeTest, tellsAServerThatGivesNoAnswerFromNoServer)
{
    using Answer = X11Desktop::Answer;
    const SilentXServer silent;
    const X11Desktop desktop = ProbeX11Desktop(silent.display(), std::chrono::milliseconds(100));
    EXPECT_EQ(desktop.answer, Answer::Silent) << "a server that never accepts (stopped)";
    EXPECT_FALSE(desktop.answers());
    EXPECT_EQ(ProbeX11Desktop(":9999").answer, Answer::Refused) << "no server on the display";
    EXPECT_EQ(ProbeX11Desktop("").answer, Answer::NotAsked) << "no display named";
}

// With its default deadline, the probe waits for a server that does not answer as long as that
// deadline, and no longer than a player would notice at start-up: well within a second.
TEST(X11ProbeTest, givesUpOnASilentServerAtItsDefaultDeadline)
{
    const SilentXServer server;
    const auto start = std::chrono::steady_clock::now();
    const X11Desktop desktop = ProbeX11Desktop(server.display());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(desktop.answers());
    // The lower bound catches a probe that gives up too early, which the answer alone would not
    // show.
    EXPECT_GE(took, kX11Deadline);
    EXPECT_LT(took, std::chrono::seconds(1)) << "a player waits for a silent X server";
}

} // namespace
