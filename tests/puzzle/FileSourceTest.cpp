// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSource.h"

#include "Refusals.h"
#include "TagFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(FileSource, givesTheSystemsErrorOrRefusesWhatIsNoRegularFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path / "folder");
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        std::string reason;
    } cases[] = {
        {"missing", "none.txt", "ENOENT"},
        {"a folder", "folder", "EISDIR"},
        {"a pipe", "pipe", "not a regular file"},
        {"a device", "/dev/zero", "not a regular file"},
    };
    for (const auto& c : cases) {
        FileSource source(c.path);
        const Outcome opened = source.Open();
        EXPECT_TRUE(opened.failed()) << c.name;
        EXPECT_EQ(Described(opened.refusal), c.reason) << c.name;
    }
}

TEST(FileSource, givesTheSystemsErrorForAFileItMayNotRead)
{
    TempFolder folder;
    folder.Write("a tag\n");
    chmod("tags.txt", 0);
    chmod(folder.path.c_str(), 0755);
    // As an unprivileged user, since root can read anything.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0)
                std::_Exit(3);
            FileSource source(kTagFileName);
            std::fputs(Described(source.Open().refusal).c_str(), stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^EACCES$");
}

// Opening a FIFO for reading blocks until a writer opens it. A FIFO named tags.txt, even one put
// there after some earlier check, must be refused without blocking.
TEST(FileSource, opensAPipeWithoutWaitingForAWriter)
{
    TempFolder folder;
    ASSERT_EQ(mkfifo("tags.txt", 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10); // a blocked open fails the test instead of hanging it
            FileSource source(kTagFileName);
            std::_Exit(Described(source.Open().refusal) == "not a regular file" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Makes every read(2) of descriptor `fd` fail with `error` from now on, as a seccomp filter of
// this process; returns false when the system refuses the filter.
bool FailReadsOf(int fd, int error)
{
    // The low half of the descriptor argument, a 64-bit field.
    const auto fdOffset = static_cast<std::uint32_t>(
        offsetof(seccomp_data, args[0]) + (std::endian::native == std::endian::big ? 4 : 0));
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_read, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, fdOffset),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(fd), 0, 1),
        BPF_STMT(BPF_RET | BPF_K,
                 SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A read that fails: one that would block (a file with no data ready, as /proc/kmsg has) is
// refused as one that would wait; any other error is the system's.
TEST(FileSource, refusesAReadThatWouldWaitAndGivesAnyOtherErrorOfARead)
{
    TempFolder folder;
    folder.Write("a tag\n");
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {EAGAIN, "would wait"},
        {EIO, "EIO"},
        {ENOMEM, "ENOMEM"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                // The descriptor that the source's open will take: the lowest free one.
                const int next = ::open("/dev/null", O_RDONLY);
                ::close(next);
                if (!FailReadsOf(next, c.error))
                    std::_Exit(3);
                FileSource source(kTagFileName);
                if (!source.Open().done())
                    std::_Exit(4);
                char bytes[8];
                std::size_t count = 1;
                const Outcome read = source.Read(bytes, sizeof bytes, count);
                std::fputs(Described(read.refusal).c_str(), stderr);
                std::_Exit(read.failed() && count == 0 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), std::string("^") + c.reason + "$")
            << strerrorname_np(c.error);
    }
}

// "tags.txt" is opened relative to the current directory, never by its absolute path, which may
// be longer than PATH_MAX.
TEST(FileSource, opensTheFileInAFolderWhosePathIsTooLongToName)
{
    TempFolder folder;
    const std::string part(200, 'd');
    for (int depth = 0; depth < 25; ++depth) {
        ASSERT_EQ(mkdir(part.c_str(), 0700), 0);
        ASSERT_EQ(chdir(part.c_str()), 0);
    }
    std::ofstream(kTagFileName) << "deep\n";
    FileSource source(kTagFileName);
    ASSERT_TRUE(source.Open().done());
    char bytes[8] = {};
    std::size_t count = 0;
    EXPECT_TRUE(source.Read(bytes, sizeof bytes, count).done());
    EXPECT_EQ(std::string(bytes, count), "deep\n");
    const std::string name = source.Name();
    EXPECT_TRUE(name.ends_with("/tags.txt") || name == "tags.txt") << name;
    source.Close();
    // Removed one level at a time, as the absolute path is too long to use.
    std::remove(kTagFileName);
    for (int depth = 0; depth < 25; ++depth) {
        ASSERT_EQ(chdir(".."), 0);
        ASSERT_EQ(rmdir(part.c_str()), 0);
    }
}

} // namespace
