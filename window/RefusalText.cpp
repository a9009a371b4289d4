// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RefusalText.h"

#include "SystemReason.h"
#include "Translations.h"
#include "Utf8Text.h"

#include <cerrno>
#include <climits>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, under which the texts are
// collected; with another one the lookup would miss them.
constexpr const char* kContext = "Refusal";

QString Say(const char* text)
{
    return Translated(kContext, text);
}

// Returns a size as a player would say it: "64 MiB", "12 KiB", "100 bytes". A size of 2 GiB or
// more that is not a whole number of MiB is rounded down to KiB, so that "larger than" stays true.
QString InWords(std::uint64_t bytes)
{
    if (bytes != 0 && bytes % (std::uint64_t{1} << 20) == 0) {
        //: A size in mebibytes (MiB, 1,048,576 bytes), as in "it is larger than 64 MiB"; the
        //: unit is a symbol and takes no plural.
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1 MiB")).arg(bytes >> 20);
    }
    if (bytes > INT_MAX || (bytes != 0 && bytes % (std::uint64_t{1} << 10) == 0)) {
        //: A size in kibibytes (KiB, 1,024 bytes), as in "it is larger than 12 KiB"; the unit is
        //: a symbol and takes no plural.
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1 KiB")).arg(bytes >> 10);
    }
    //: A size in bytes, as in "it is larger than 100 bytes": the form that goes in the place of
    //: %1 of "it is larger than %1, the most that a tag file may be".
    return Translated(kContext, QT_TRANSLATE_N_NOOP("Refusal", "%n byte(s)"),
                      static_cast<int>(bytes));
}

// Returns `text`, a path's bytes, between FSI and PDI when `outside` is Isolated; each byte that is
// no UTF-8 as an escape, so that the path is named as it is.
QString Outside(const std::string& text, OutsideText outside)
{
    const QString piece = QString::fromStdString(EscapeNonUtf8Bytes(text));
    if (outside == OutsideText::AsIs)
        return piece;
    return QChar(0x2068) + piece + QChar(0x2069);
}

// A list of up to four folders names them all; a longer one (XDG_DATA_DIRS can hold dozens) names
// the first three and then how many more there are, so that the sentence stays readable.
constexpr std::size_t kFoldersNamed = 3;

// "a", "a or b", "a, b or c"; "a, b, c or 52 other folders".
QString OneOf(const std::vector<std::string>& names, OutsideText outside)
{
    const std::size_t named = names.size() > kFoldersNamed + 1 ? kFoldersNamed : names.size();
    QString list;
    for (std::size_t i = 0; i < named; ++i) {
        const QString name = Outside(names[i], outside);
        if (i == 0) {
            list = name;
        } else if (i + 1 == names.size()) {
            //: The last two of a list of folders, as in "/usr/local/share/glorvane or
            //: /usr/share/glorvane"; %1 may itself be a list ("%1, %2").
            list = Say(QT_TRANSLATE_NOOP("Refusal", "%1 or %2")).arg(list, name);
        } else {
            //: Two folders of a list of three or more, as in "/a, /b or /c": %1 is the list so
            //: far, %2 the next folder.
            list = Say(QT_TRANSLATE_NOOP("Refusal", "%1, %2")).arg(list, name);
        }
    }
    if (named < names.size()) {
        //: The end of a long list of folders where the game looked for a tag file, as in
        //: "/a/glorvane, /b/glorvane, /c/glorvane or 52 other folders": %1 is the list of the
        //: first three, %n how many more folders there are (always two or more).
        list = Translated(kContext, QT_TRANSLATE_N_NOOP("Refusal", "%1 or %n other folder(s)"),
                          static_cast<int>(names.size() - named))
                   .arg(list);
    }
    return list;
}

// Why the file cannot be read, to follow "Cannot read the tag file ...: ".
QString Reason(const Refusal& refusal, OutsideText outside)
{
    switch (refusal.kind) {
    case Refusal::Kind::SystemError:
        return SystemReason(refusal.error);
    case Refusal::Kind::NotThere:
        if (refusal.alsoLookedIn.empty())
            return SystemReason(ENOENT);
        //: Why the tag file cannot be read, after "Cannot read the tag file %1: ": %1 is the
        //: system's words for a missing file ("No such file or directory"), %2 the folders where
        //: the game looked for one next ("/usr/local/share/glorvane or /usr/share/glorvane");
        //: "one" is a tag file.
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1; nor is there one in %2"))
            .arg(SystemReason(ENOENT), OneOf(refusal.alsoLookedIn, outside));
    case Refusal::Kind::NotRegularFile:
        //: Why the tag file cannot be read, after "Cannot read the tag file %1: ": the name is a
        //: folder's, a pipe's or a device's, and not an ordinary file's. The subject is the tag
        //: file.
        return Say(QT_TRANSLATE_NOOP("Refusal", "not a regular file"));
    case Refusal::Kind::WouldWait:
        //: Why the tag file cannot be read, after "Cannot read the tag file %1: ": "it" is the tag
        //: file, a pipe or the like that has no data ready to be read, so that the game would
        //: stand and wait for it.
        return Say(QT_TRANSLATE_NOOP("Refusal",
                                     "it has nothing to give now and would keep the game waiting"));
    case Refusal::Kind::TooLarge:
        //: Why the tag file cannot be read, after "Cannot read the tag file %1: ": "it" is the tag
        //: file, %1 the largest size that the game reads ("64 MiB").
        return Say(QT_TRANSLATE_NOOP("Refusal", "it is larger than %1, the most that a tag file "
                                                "may be"))
            .arg(InWords(refusal.limit));
    case Refusal::Kind::Changed:
        //: Why the tag file cannot be read, after "Cannot read the tag file %1: ": "it" is the tag
        //: file, which lost lines between the game's two readings of it.
        return Say(QT_TRANSLATE_NOOP("Refusal", "it changed while it was read"));
    case Refusal::Kind::None:
    case Refusal::Kind::NoLineToPlay:
    case Refusal::Kind::NoReading:
        break;
    }
    return {};
}

// The file holds no line of 1 to `cells` cells. `inCurrentFolder`: `file` is the file's name in
// the current folder, else its full path.
QString NoLineToPlay(const QString& file, bool inCurrentFolder, int cells)
{
    if (inCurrentFolder) {
        //: %1 is the tag file's name ("tags.txt") in the current folder. A tag file holds the
        //: game's tags, one a line: the sayings that it enciphers. %n is the number of cells on
        //: the board (80).
        return Translated(kContext,
                          QT_TRANSLATE_N_NOOP("Refusal",
                                              "The tag file %1 in the current folder has no line "
                                              "to play: a line must be 1 to %n character(s) long, "
                                              "counting the hyphen or space that the game adds "
                                              "where a word runs across the board's line break."),
                          cells)
            .arg(file);
    }
    //: %1 is the tag file's full path. A tag file holds the game's tags, one a line: the sayings
    //: that it enciphers. %n is the number of cells on the board (80).
    return Translated(kContext,
                      QT_TRANSLATE_N_NOOP("Refusal",
                                          "The tag file %1 has no line to play: a line must be 1 "
                                          "to %n character(s) long, counting the hyphen or space "
                                          "that the game adds where a word runs across the "
                                          "board's line break."),
                      cells)
        .arg(file);
}

// The file cannot be read, for `reason`.
QString CannotRead(const QString& file, bool inCurrentFolder, const QString& reason)
{
    if (inCurrentFolder) {
        //: %1 is the tag file's name ("tags.txt") in the current folder, %2 why it cannot be
        //: read (a reason of its own, such as "Permission denied" or "it changed while it was
        //: read"). A tag file holds the game's tags, one a line: the sayings that it enciphers.
        return Say(QT_TRANSLATE_NOOP("Refusal",
                                     "Cannot read the tag file %1 in the current folder: %2."))
            .arg(file, reason);
    }
    //: %1 is the tag file's full path, %2 why it cannot be read (a reason of its own, such as
    //: "Permission denied" or "it changed while it was read"). A tag file holds the game's tags,
    //: one a line: the sayings that it enciphers.
    return Say(QT_TRANSLATE_NOOP("Refusal", "Cannot read the tag file %1: %2.")).arg(file, reason);
}

} // namespace

QString RefusalText(const Refusal& refusal, OutsideText outside)
{
    // A relative path is a file in the current folder, whose path could not be found.
    const QString file = Outside(refusal.file, outside);
    const bool inCurrentFolder = !refusal.file.starts_with('/');
    if (refusal.kind == Refusal::Kind::NoReading) {
        //: The system refused what reading the tag file needs (a thread, memory): %1 is its
        //: reason, such as "Resource temporarily unavailable". The game in progress stays.
        return Say(QT_TRANSLATE_NOOP("Refusal", "A new game cannot start: %1."))
            .arg(SystemReason(refusal.error));
    }
    if (refusal.kind == Refusal::Kind::NoLineToPlay)
        return NoLineToPlay(file, inCurrentFolder, static_cast<int>(refusal.limit));
    return CannotRead(file, inCurrentFolder, Reason(refusal, outside));
}
