#include "RefusalText.h"

#include "SystemReason.h"
#include "Translations.h"

#include <cerrno>

namespace {

constexpr const char* kContext = "Refusal";

QString Say(const char* text)
{
    return Translated(kContext, text);
}

// A size as a player would say it: "64 MiB", "12 KiB", "100 bytes".
QString InWords(std::uint64_t bytes)
{
    if (bytes != 0 && bytes % (std::uint64_t{1} << 20) == 0)
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1 MiB")).arg(bytes >> 20);
    if (bytes != 0 && bytes % (std::uint64_t{1} << 10) == 0)
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1 KiB")).arg(bytes >> 10);
    return Say(QT_TRANSLATE_NOOP("Refusal", "%1 bytes")).arg(bytes);
}

// A piece of outside text, isolated where asked.
QString Outside(const std::string& text, OutsideText outside)
{
    const QString piece = QString::fromStdString(text);
    if (outside == OutsideText::AsIs)
        return piece;
    return QChar(0x2068) + piece + QChar(0x2069);
}

// "a", "a or b", "a, b or c".
QString OneOf(const std::vector<std::string>& names, OutsideText outside)
{
    QString list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = Outside(names[i], outside);
        if (i == 0)
            list = name;
        else if (i + 1 == names.size())
            list = Say(QT_TRANSLATE_NOOP("Refusal", "%1 or %2")).arg(list, name);
        else
            list = Say(QT_TRANSLATE_NOOP("Refusal", "%1, %2")).arg(list, name);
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
        return Say(QT_TRANSLATE_NOOP("Refusal", "%1; nor is there one in %2"))
            .arg(SystemReason(ENOENT), OneOf(refusal.alsoLookedIn, outside));
    case Refusal::Kind::NotRegularFile:
        return Say(QT_TRANSLATE_NOOP("Refusal", "not a regular file"));
    case Refusal::Kind::WouldWait:
        return Say(QT_TRANSLATE_NOOP("Refusal",
                                     "it has nothing to give now and would keep the game waiting"));
    case Refusal::Kind::TooLarge:
        return Say(QT_TRANSLATE_NOOP("Refusal", "it is larger than %1, the most that a tag file "
                                                "may be"))
            .arg(InWords(refusal.limit));
    case Refusal::Kind::Changed:
        return Say(QT_TRANSLATE_NOOP("Refusal", "it changed while it was read"));
    case Refusal::Kind::None:
    case Refusal::Kind::NoLineToPlay:
        break;
    }
    return {};
}

} // namespace

QString RefusalText(const Refusal& refusal, OutsideText outside)
{
    // A path that is not whole is the file's name in a folder whose path could not be found.
    QString file = Outside(refusal.file, outside);
    if (!refusal.file.starts_with('/'))
        file = Say(QT_TRANSLATE_NOOP("Refusal", "%1 in the current folder")).arg(file);
    if (refusal.kind == Refusal::Kind::NoLineToPlay) {
        return Say(QT_TRANSLATE_NOOP("Refusal",
                                     "The tag file %1 has no line to play: a line must be 1 to %2 "
                                     "characters long, counting the hyphen or space that the game "
                                     "adds where a word runs across the board's line break."))
            .arg(file, QString::number(refusal.limit));
    }
    return Say(QT_TRANSLATE_NOOP("Refusal", "Cannot read the tag file %1: %2."))
        .arg(file, Reason(refusal, outside));
}
