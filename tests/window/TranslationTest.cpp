// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

// The languages that the game has a translation of, by the files built into the program; not
// English, the program's own, whose file holds only its plurals.
std::vector<QString> Languages()
{
    std::vector<QString> languages;
    for (QDirIterator files(QStringLiteral(":/translations")); files.hasNext();) {
        const QString name = QFileInfo(files.next()).completeBaseName(); // glorvane_de
        const QString language = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        if (language != QLatin1String("en"))
            languages.push_back(language);
    }
    return languages;
}

using Menu = std::vector<std::string>;

// The menus of a window as text: the menu bar's titles, then each menu's items, "&" marking
// each access key.
std::vector<Menu> Menus(const FrmMain& window)
{
    std::vector<Menu> menus{{}};
    for (const QAction* title : window.findChild<QMenuBar*>()->actions()) {
        menus[0].push_back(title->text().toStdString());
        Menu items;
        for (const QAction* item : title->menu()->actions()) {
            if (!item->isSeparator())
                items.push_back(item->text().toStdString());
        }
        menus.push_back(items);
    }
    return menus;
}

// The access key of a caption: the character after its one "&", in lower case.
QString AccessKey(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= text.size() || text.count(QLatin1Char('&')) != 1
               ? QString()
               : text.mid(at + 1, 1).toLower();
}

struct TranslationTest : WindowFixture {
    ~TranslationTest() override { UnloadTranslations(); }
};

TEST_F(TranslationTest, theGameHasItsTwelveLanguages)
{
    std::set<std::string> languages;
    for (const QString& language : Languages())
        languages.insert(language.toStdString());
    EXPECT_EQ(languages, (std::set<std::string>{"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR",
                                                "ru", "tr", "uk", "zh_CN"}));
}

// In every language each menu has an access key on every title and item, none twice, and the
// shortcuts are the same keys as in English.
TEST_F(TranslationTest, everyLanguageKeepsEachMenusAccessKeysApartAndTheShortcuts)
{
    Open("Abba, cab!");
    std::map<QString, QKeySequence> english;
    for (const QAction* action : window->findChildren<QAction*>())
        english[action->objectName()] = action->shortcut();
    for (const QString& language : Languages()) {
        LoadTranslations({language});
        InstallTranslations();
        ASSERT_EQ(GameLanguage(), language);
        Open("Abba, cab!");
        for (const Menu& menu : Menus(*window)) {
            std::set<QString> keys;
            for (const std::string& caption : menu) {
                const QString key = AccessKey(caption);
                EXPECT_FALSE(key.isEmpty()) << language.toStdString() << ": " << caption;
                EXPECT_TRUE(keys.insert(key).second)
                    << language.toStdString() << ": " << key.toStdString() << " twice, in "
                    << caption;
            }
        }
        for (const QAction* action : window->findChildren<QAction*>())
            EXPECT_EQ(action->shortcut(), english[action->objectName()]) << language.toStdString();
        UnloadTranslations();
    }
}

// The language of the desktop, as the environment gives it (CTest runs this in German, in
// C.UTF-8, with LANGUAGE=de too, in en_US.UTF-8, and with LANGUAGE putting English before German,
// and says in GLORVANE_EXPECTED_LANGUAGE which language the game is to speak, "de" or "en"): the
// menus, the win box and a refusal in that language, and the shortcuts at work.
TEST_F(TranslationTest, speaksTheLanguageOfTheDesktop)
{
    const QByteArray expected = qgetenv("GLORVANE_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        GTEST_SKIP() << "CTest runs this in each environment, with GLORVANE_EXPECTED_LANGUAGE";
    ASSERT_TRUE(expected == "de" || expected == "en") << expected.toStdString();
    LoadTranslations();
    InstallTranslations();
    const bool german = expected == "de";
    EXPECT_EQ(GameLanguage(), german ? QStringLiteral("de") : QString());
    OpenShown("Abba, cab!");
    const std::vector<Menu> menus = Menus(*window);
    if (german) {
        EXPECT_EQ(menus, (std::vector<Menu>{{"&Datei", "&Rätsel"},
                                            {"&Neues Spiel", "&Beenden"},
                                            {"Buchstaben &prüfen", "Buchstaben &aufdecken",
                                             "&Lösung aufdecken"}}));
    } else {
        EXPECT_EQ(menus, (std::vector<Menu>{{"&File", "&Puzzle"},
                                            {"&New Game", "E&xit"},
                                            {"&Check Letter", "Solve &Letter", "Solve &Puzzle"}}));
    }
    Press(Qt::Key_P, Qt::ControlModifier); // Solve Puzzle, by its shortcut
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              german ? QStringLiteral("Gewonnen!") : QStringLiteral("You won!"));
    EXPECT_EQ(Row("lblGuess", 10), "ABBA, CAB!");
    folder.Write("\n");
    Press(Qt::Key_F2); // New Game, by its shortcut, on a file with no line to play
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const QString refusal = dialogs.shown[1].text;
    EXPECT_TRUE(refusal.startsWith(german ? QStringLiteral("Die Spruchdatei ")
                                          : QStringLiteral("The tag file ")))
        << refusal.toStdString();

    // The system's error text in the same language: the C library's, or, where that locale is not
    // generated here (no de_DE.UTF-8), the game's own copy, which is the same.
    std::filesystem::remove(folder.path / "tags.txt");
    Press(Qt::Key_F2);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    const QString missing = dialogs.shown[2].text;
    EXPECT_TRUE(missing.endsWith(german ? QStringLiteral(": Datei oder Verzeichnis nicht gefunden.")
                                        : QStringLiteral(": No such file or directory.")))
        << missing.toStdString();
}

} // namespace
