// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// strerror's text for `code` (an errno value), such as "No such file or directory", in the
// language that the game speaks (GameLanguage()), so that no message mixes two languages. In
// English, the C library's text whatever the locale; in another, the C library's translation where
// it has one, else the game's own for the common errors (ENOENT, EACCES, EISDIR, ELOOP,
// ENAMETOOLONG, EMFILE, ENOMEM, EAGAIN), else "error" and the error's name (EIO). Decoded from the
// locale's codeset, whatever it is.
QString SystemReason(int code);
