<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Gebruik: glorvane [--help | --version]

Glorvane is een cryptogramspel. Elk spel neemt een willekeurige regel uit een
zinnenbestand, versleutelt de letters met een nieuw vervangingsalfabet, en jij
zoekt de echte letter achter elke versleutelde letter.

Zinnen: Nieuw spel leest tags.txt in de huidige map; staat dat er niet, dan
het eerste glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) of in
$XDG_DATA_DIRS (/usr/local/share:/usr/share), waar de voorbeeldzinnen staan.
Eén zin per regel.

Toetsen: typ een letter in een vakje en hij komt boven elke plek van zijn
versleutelde letter; Backspace of Delete maakt het vakje leeg; Enter en
Pijl-rechts gaan naar het volgende vakje, Pijl-links naar het vorige.
F2 Nieuw spel, Ctrl+C Letter controleren, Ctrl+L Letter oplossen,
Ctrl+P Puzzel oplossen, Ctrl+X Afsluiten.

  -h, --help  deze hulp tonen en stoppen
  --version   de versie tonen en stoppen

De handleiding vertelt de rest: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: onbekende optie: %1 (glorvane --help toont de opties)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>Letter &amp;controleren</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>Letter &amp;oplossen</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Puzzel oplossen</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>gok, vakje %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>versleuteld, vakje %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>plek %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Versleutelde letter %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Hoera!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Je hebt gewonnen!</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; ook in %2 is er geen te vinden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>het heeft nu niets te geven en zou het spel laten wachten</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>het is groter dan %1, het maximum voor een zinnenbestand</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>het is gewijzigd tijdens het lezen</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Het zinnenbestand %1 heeft geen regel om te spelen: een regel moet 1 tot %2 tekens lang zijn, inclusief het afbreekstreepje of de spatie die het spel toevoegt waar een woord op het bord over het regeleinde loopt.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Kan het zinnenbestand %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 in de huidige map</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane heeft een grafische desktop nodig: er is geen X11- of Wayland-display gevonden.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane heeft een grafische desktop nodig: er is geen X11- of Wayland-display gevonden voor QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane kan niet starten: Qt heeft geen platformplug-in &quot;%1&quot;; de geïnstalleerde platformplug-ins zijn: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane kan niet starten: de platformplug-in &quot;%1&quot; van Qt is geïnstalleerd maar kon niet worden geladen (QT_DEBUG_PLUGINS=1 vertelt waarom); de geïnstalleerde platformplug-ins zijn: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
</context>
</TS>
