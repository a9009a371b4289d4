#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""stalling-fs.py MOUNTPOINT CONTENT HOLD: a file system of one file, tags.txt, with the bytes
of the file CONTENT, mounted read-only at MOUNTPOINT through fusermount3 (the FUSE protocol spoken
here, with no library). The file HOLD, while it is there, names what gets no answer: "lookup"
(looking tags.txt up), "read" (reading it), or both, as a network file system that has stopped
answering; the caller waits in the kernel. Once HOLD no longer names them, the requests held are
answered. Prints "mounted" once the file can be looked up, and ends when the file system is
unmounted."""

import errno
import os
import select
import socket
import struct
import subprocess
import sys

LOOKUP, FORGET, GETATTR, OPEN, READ, RELEASE, INIT = 1, 2, 3, 14, 15, 18, 26
INTERRUPT, DESTROY, BATCH_FORGET = 36, 38, 42
NO_REPLY = {FORGET, BATCH_FORGET, INTERRUPT}

ROOT, FILE = 1, 2
FOPEN_DIRECT_IO = 1  # every read comes here, none from the page cache

IN_HEADER = struct.Struct("<IIQQIIII")  # len, opcode, unique, nodeid, uid, gid, pid, padding
OUT_HEADER = struct.Struct("<IiQ")  # len, error, unique


def attributes(node, size):
    """A fuse_attr: inode, size, blocks, times, mode, one link, owned by this user."""
    mode = 0o40555 if node == ROOT else 0o100444
    return struct.pack("<QQQQQQIIIIIIIIII", node, size, (size + 511) // 512, 0, 0, 0, 0, 0, 0,
                       mode, 1, os.getuid(), os.getgid(), 0, 4096, 0)


def mount(point):
    """Mounts through fusermount3, which hands back the open /dev/fuse over a socket."""
    ours, theirs = socket.socketpair()
    env = dict(os.environ, _FUSE_COMMFD=str(theirs.fileno()))
    subprocess.run(["fusermount3", "-o", "ro,fsname=stalling-fs,subtype=stalling-fs", "--", point],
                   env=env, pass_fds=[theirs.fileno()], check=True)
    theirs.close()
    _, fds, _, _ = socket.recv_fds(ours, 1, 1)
    ours.close()
    return fds[0]


def answer(opcode, node, body, content):
    """The error and the reply to a request."""
    if opcode == INIT:
        _, minor, readahead, _ = struct.unpack_from("<IIII", body)
        return 0, struct.pack("<IIIIHHIIHHI28x", 7, min(minor, 31), readahead, 0, 1, 1, 1 << 16,
                              1, 0, 0, 0)
    if opcode == LOOKUP:
        if node == ROOT and body.rstrip(b"\0") == b"tags.txt":
            return 0, struct.pack("<QQQQII", FILE, 0, 0, 0, 0, 0) + attributes(FILE, len(content))
        return -errno.ENOENT, b""
    if opcode == GETATTR:
        size = len(content) if node == FILE else 0
        return 0, struct.pack("<QII", 0, 0, 0) + attributes(node, size)
    if opcode == OPEN:
        return 0, struct.pack("<QII", 0, FOPEN_DIRECT_IO, 0)
    if opcode == READ:
        _, offset, size = struct.unpack_from("<QQI", body)
        return 0, content[offset:offset + size]
    if opcode == RELEASE:
        return 0, b""
    return -errno.ENOSYS, b""


HELD = {"lookup": LOOKUP, "read": READ}


def held_now(hold):
    """The opcodes that the file HOLD names now."""
    try:
        with open(hold, encoding="ascii") as names:
            return {HELD[name] for name in names.read().split()}
    except FileNotFoundError:
        return set()


def serve(device, content, hold):
    held = []  # the requests not yet answered: (unique, opcode, node, body)
    while True:
        holding = held_now(hold)
        waiting = [request for request in held if request[1] in holding]
        for unique, opcode, node, body in held:
            if opcode not in holding:
                reply(device, unique, *answer(opcode, node, body, content))
        held = waiting
        if not select.select([device], [], [], 0.1)[0]:
            continue
        try:
            request = os.read(device, 1 << 18)
        except OSError as error:
            if error.errno == errno.ENODEV:  # unmounted
                return
            if error.errno in (errno.EINTR, errno.ENOENT, errno.EAGAIN):
                continue
            raise
        _, opcode, unique, node, _, _, _, _ = IN_HEADER.unpack_from(request)
        body = request[IN_HEADER.size:]
        if opcode == DESTROY:
            return
        if opcode in NO_REPLY:
            continue
        if opcode in held_now(hold):
            held.append((unique, opcode, node, body))
            continue
        reply(device, unique, *answer(opcode, node, body, content))


def reply(device, unique, error, data):
    try:
        os.write(device, OUT_HEADER.pack(OUT_HEADER.size + len(data), error, unique) + data)
    except OSError as failure:
        if failure.errno != errno.ENOENT:  # the request was given up meanwhile
            raise


def main():
    point, content_path, hold = sys.argv[1:4]
    with open(content_path, "rb") as source:
        content = source.read()
    device = mount(point)
    if os.fork() == 0:
        serve(device, content, hold)
        os._exit(0)
    os.close(device)
    os.stat(os.path.join(point, "tags.txt"))
    print("mounted", flush=True)
    os.wait()


if __name__ == "__main__":
    main()
