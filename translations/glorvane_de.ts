<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: glorvane [--help | --version]

Glorvane is a cryptogram game. Each game takes a random line of a tag file,
enciphers its letters with a fresh substitution alphabet, and you find the
plain letter behind every cipher letter.

The tags: New Game reads tags.txt in the current folder; where there is none,
the first glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) or in
$XDG_DATA_DIRS (/usr/local/share:/usr/share), where the sample tags are.
One tag a line.

The keys: type a letter into a box to put it over every place of its cipher
letter; Backspace or Delete empties the box; Enter, Right and Left go to the
next box or the one before. F2 New Game, Ctrl+C Check Letter, Ctrl+L Solve
Letter, Ctrl+P Solve Puzzle, Ctrl+X Exit.

  -h, --help  show this help and end
  --version   show the version and end

The manual page tells the rest: man 6 glorvane
</source>
        <translation>Aufruf: glorvane [--help | --version]

Glorvane ist ein Kryptogramm-Spiel. Jedes Spiel nimmt eine zufällige Zeile
einer Zeilendatei, verschlüsselt ihre Buchstaben mit einem neuen
Geheimalphabet, und Sie finden zu jedem Geheimbuchstaben den Klarbuchstaben
dahinter.

Die Zeilen: Neues Spiel liest tags.txt im aktuellen Ordner; gibt es dort keine,
die erste glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) oder in
$XDG_DATA_DIRS (/usr/local/share:/usr/share), wo die Beispielzeilen liegen.
Eine Zeile ist ein Rätsel.

Die Tasten: Ein Buchstabe in einem Feld erscheint über jeder Stelle seines
Geheimbuchstabens; Rücktaste oder Entf leert das Feld; Eingabe, Rechts und
Links gehen zum nächsten oder zum vorigen Feld. F2 Neues Spiel, Strg+C
Buchstaben prüfen, Strg+L Buchstaben lösen, Strg+P Rätsel lösen,
Strg+X Beenden.

  -h, --help  diese Hilfe zeigen und enden
  --version   die Version zeigen und enden

Das Handbuch sagt den Rest: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: keine solche Option: %1 (glorvane --help nennt die Optionen)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>Buchstaben &amp;prüfen</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>Buchstaben &amp;lösen</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Rätsel lösen</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>Vermutung, Feld %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>Geheimtext, Feld %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Geheimbuchstabe %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Juhu!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Gewonnen!</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; auch in %2 gibt es keine</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>sie hat gerade nichts zu lesen und ließe das Spiel warten</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>sie ist größer als %1, die größte erlaubte Zeilendatei</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Die Zeilendatei %1 hat keine spielbare Zeile: Eine Zeile muss 1 bis %2 Zeichen lang sein, den Bindestrich oder das Leerzeichen mitgezählt, den das Spiel einfügt, wo ein Wort über den Zeilenumbruch des Spielfelds läuft.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Die Zeilendatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 im aktuellen Ordner</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane braucht eine grafische Arbeitsumgebung: Es wurde keine X11- oder Wayland-Anzeige gefunden.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane braucht eine grafische Arbeitsumgebung: Für QT_QPA_PLATFORM=%1 wurde keine X11- oder Wayland-Anzeige gefunden.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane kann nicht starten: Qt hat kein Plattform-Plugin „%1“; installiert sind die Plattform-Plugins: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane kann nicht starten: Qts Plattform-Plugin „%1“ ist installiert, ließ sich aber nicht laden (QT_DEBUG_PLUGINS=1 sagt, warum); installiert sind die Plattform-Plugins: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
</TS>
