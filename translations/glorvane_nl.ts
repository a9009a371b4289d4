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
        <extracomment>What &quot;glorvane --help&quot; prints in a terminal: keep every line within 79 columns, and the options, the file and folder names, the variables and the keys&apos; names as they are. A tag is a line of the tag file: a saying that the game enciphers. A box is one of the row of boxes where the player types, one for each cipher letter; New Game, Check Letter, Solve Letter, Solve Puzzle and Exit are the menus&apos; commands, named as they are translated there.</extracomment>
        <translation>Gebruik: glorvane [--help | --version]

Glorvane is een cryptogramspel. Elk spel neemt een willekeurige regel uit een
zinnenbestand, versleutelt de letters met een nieuw vervangingsalfabet, en u
zoekt de echte letter achter elke versleutelde letter.

Zinnen: Nieuw spel leest tags.txt in de huidige map; staat dat er niet, dan
het eerste glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) of in
$XDG_DATA_DIRS (/usr/local/share:/usr/share), waar de voorbeeldzinnen staan.
Eén zin per regel.

Toetsen: typ een letter in een vakje en hij komt boven elke plek van zijn
versleutelde letter; Backspace of Delete maakt het vakje leeg; Enter en
Pijl-rechts gaan naar het volgende vakje, Pijl-links naar het vorige.
F2 Nieuw spel, Ctrl+C Letter controleren, Ctrl+L Letter onthullen,
Ctrl+P Puzzel onthullen, Ctrl+X Afsluiten.

  -h, --help  deze hulp tonen en stoppen
  --version   de versie tonen en stoppen

Meer informatie vindt u in de handleiding: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <extracomment>One line on standard error when the command line holds an option that the game does not have: %1 is that option, as given (&quot;-x&quot;, &quot;--version=2&quot;).</extracomment>
        <translation>glorvane: onbekende optie: %1 (glorvane --help toont de opties)</translation>
    </message>
    <message>
        <source>glorvane: cannot write to standard output: %1</source>
        <extracomment>On standard error when --help or --version could not write its answer; %1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>glorvane: kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <source>glorvane: unexpected argument: %1 (glorvane --help lists the options)</source>
        <extracomment>One line on standard error when the command line holds an argument that is no option (the game takes none): %1 is that argument, as given (&quot;tags.txt&quot;, &quot;extra&quot;).</extracomment>
        <translation>glorvane: onverwacht argument: %1 (glorvane --help toont de opties)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The title of the menu of New Game and Exit. &quot;&amp;&quot; marks the access key, which no other title of the menu bar may share.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>A command: throws the puzzle away and starts another, a new tag enciphered afresh. &quot;&amp;&quot; marks the access key, which no other item of the menu may share.</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command: ends the program.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <extracomment>The title of the menu of the puzzle&apos;s commands. The puzzle is the game&apos;s cryptogram: a saying whose letters are enciphered, each plain letter standing for another throughout.</extracomment>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <extracomment>A command: says whether the letter that the player typed for the cipher letter of the box with the focus is the right one. &quot;Letter&quot; is that guess.</extracomment>
        <translation>Letter &amp;controleren</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <extracomment>A command: reveals the plain letter behind the cipher letter of the box with the focus, wherever that cipher letter stands. The same verb as Solve Puzzle&apos;s and as the software centre&apos;s text (&quot;Check a letter, reveal one, or reveal them all&quot;).</extracomment>
        <translation>Letter &amp;onthullen</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <extracomment>A command: reveals every plain letter, the whole saying, with Solve Letter&apos;s verb.</extracomment>
        <translation>&amp;Puzzel onthullen</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <extracomment>What a screen reader says of a place of the row of guesses, after the letter it shows: a guess is the plain letter that the player typed for the cipher letter under it. %1 counts the places of the row from 1. A cell is a place of the board&apos;s two rows, the same word as in &quot;cipher, cell %1&quot;, and another than the boxes&apos; of &quot;slot %1&quot;, so that a listener tells the two apart.</extracomment>
        <translation>gok, cel %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <extracomment>What a screen reader says of a place of the row of the cipher, under the guesses, after the letter it shows: the cipher is the enciphered saying, and this place holds one of its letters. %1 counts the places of the row from 1. A cell is the same word as in &quot;guess, cell %1&quot;.</extracomment>
        <translation>versleuteld, cel %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <extracomment>What a screen reader says of a box of the row where the player types, and of the cipher letter shown over it: a slot is one such box, one for each different cipher letter of the saying. %1 counts the boxes from 1. The word that the help (glorvane --help) gives these boxes, and another than the board&apos;s cells&apos; (&quot;guess, cell %1&quot;).</extracomment>
        <translation>vakje %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <extracomment>What a screen reader calls a box of the row where the player types: the box takes the plain letter for the cipher letter %1 (&quot;Q&quot;), an enciphered letter of the saying.</extracomment>
        <translation>Versleutelde letter %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <extracomment>A cheer: the title of the box that says the player has won, a cry of joy and no sentence.</extracomment>
        <translation>Hoera!</translation>
    </message>
    <message>
        <source>You won!</source>
        <extracomment>The text of that box, shown once the guesses spell the whole saying (after Solve Puzzle too).</extracomment>
        <translation>U hebt gewonnen!</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Cryptogram Game</source>
        <translation>Cryptogramspel</translation>
    </message>
    <message>
        <source>Find the plain letter behind every cipher letter</source>
        <translation>Vind de echte letter achter elke versleutelde letter</translation>
    </message>
    <message>
        <source>cryptogram;cipher;puzzle;letters;word;</source>
        <extracomment>Search words for the desktop&apos;s menu and software centre, each followed by a semicolon; no word may hold one.</extracomment>
        <translation>cryptogram;geheimschrift;puzzel;letters;woorden;</translation>
    </message>
    <message>
        <source>Glorvane is a cryptogram game. Each game takes a short line, enciphers its letters with a fresh substitution alphabet in which no letter stands for itself, and shows the cipher on the board. Type the letter you believe stands behind each cipher letter, and it appears over every place where that cipher letter occurs.</source>
        <translation>Glorvane is een cryptogramspel. Elk spel neemt een korte regel, versleutelt de letters met een nieuw vervangingsalfabet waarin geen letter voor zichzelf staat, en toont het geheimschrift op het bord. Typ de letter die volgens u achter elke versleutelde letter schuilgaat, en hij verschijnt boven elke plek waar die versleutelde letter voorkomt.</translation>
    </message>
    <message>
        <source>Check a letter, reveal one, or reveal them all from the Puzzle menu. The game is played with the keyboard alone or with the mouse, and the lines it plays come from a plain text file that you can edit or replace.</source>
        <translation>Controleer een letter, onthul er een, of onthul ze allemaal via het menu Puzzel. U speelt het spel met alleen het toetsenbord of met de muis, en de regels die het speelt komen uit een gewoon tekstbestand dat u kunt bewerken of vervangen.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes (MiB, 1,048,576 bytes), as in &quot;it is larger than 64 MiB&quot;; the unit is a symbol and takes no plural.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size in kibibytes (KiB, 1,024 bytes), as in &quot;it is larger than 12 KiB&quot;; the unit is a symbol and takes no plural.</extracomment>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of folders, as in &quot;/usr/local/share/glorvane or /usr/share/glorvane&quot;; %1 may itself be a list (&quot;%1, %2&quot;).</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two folders of a list of three or more, as in &quot;/a, /b or /c&quot;: %1 is the list so far, %2 the next folder.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: %1 is the system&apos;s words for a missing file (&quot;No such file or directory&quot;), %2 the folders where the game looked for one next (&quot;/usr/local/share/glorvane or /usr/share/glorvane&quot;); &quot;one&quot; is a tag file.</extracomment>
        <translation>%1; ook in %2 is er geen te vinden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: the name is a folder&apos;s, a pipe&apos;s or a device&apos;s, and not an ordinary file&apos;s. The subject is the tag file.</extracomment>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, a pipe or the like that has no data ready to be read, so that the game would stand and wait for it.</extracomment>
        <translation>er valt nu niets uit te lezen en het spel zou moeten wachten</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, %1 the largest size that the game reads (&quot;64 MiB&quot;).</extracomment>
        <translation>het is groter dan %1, het maximum voor een zinnenbestand</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, which lost lines between the game&apos;s two readings of it.</extracomment>
        <translation>het is gewijzigd tijdens het lezen</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <extracomment>%1 is the tag file&apos;s full path, %2 why it cannot be read (a reason of its own, such as &quot;Permission denied&quot; or &quot;it changed while it was read&quot;). A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers.</extracomment>
        <translation>Kan het zinnenbestand %1 niet lezen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <extracomment>A size in bytes, as in &quot;it is larger than 100 bytes&quot;: the form that goes in the place of %1 of &quot;it is larger than %1, the most that a tag file may be&quot;.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 in the current folder has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s name (&quot;tags.txt&quot;) in the current folder. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>Het zinnenbestand %1 in de huidige map heeft geen regel om te spelen: een regel moet 1 tot %n teken lang zijn, inclusief het afbreekstreepje of de spatie die het spel toevoegt waar een woord op het bord over het regeleinde loopt.</numerusform>
            <numerusform>Het zinnenbestand %1 in de huidige map heeft geen regel om te spelen: een regel moet 1 tot %n tekens lang zijn, inclusief het afbreekstreepje of de spatie die het spel toevoegt waar een woord op het bord over het regeleinde loopt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s full path. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>Het zinnenbestand %1 heeft geen regel om te spelen: een regel moet 1 tot %n teken lang zijn, inclusief het afbreekstreepje of de spatie die het spel toevoegt waar een woord op het bord over het regeleinde loopt.</numerusform>
            <numerusform>Het zinnenbestand %1 heeft geen regel om te spelen: een regel moet 1 tot %n tekens lang zijn, inclusief het afbreekstreepje of de spatie die het spel toevoegt waar een woord op het bord over het regeleinde loopt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the tag file %1 in the current folder: %2.</source>
        <extracomment>%1 is the tag file&apos;s name (&quot;tags.txt&quot;) in the current folder, %2 why it cannot be read (a reason of its own, such as &quot;Permission denied&quot; or &quot;it changed while it was read&quot;). A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers.</extracomment>
        <translation>Kan het zinnenbestand %1 in de huidige map niet lezen: %2.</translation>
    </message>
    <message>
        <source>A new game cannot start: %1.</source>
        <extracomment>The system refused what reading the tag file needs (a thread, memory): %1 is its reason, such as &quot;Resource temporarily unavailable&quot;. The game in progress stays.</extracomment>
        <translation>Er kan geen nieuw spel beginnen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 or %n other folder(s)</source>
        <extracomment>The end of a long list of folders where the game looked for a tag file, as in &quot;/a/glorvane, /b/glorvane, /c/glorvane or 52 other folders&quot;: %1 is the list of the first three, %n how many more folders there are (always two or more).</extracomment>
        <translation>
            <numerusform>%1 of %n andere map</numerusform>
            <numerusform>%1 of %n andere mappen</numerusform>
        </translation>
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
    <message>
        <source>glorvane: the Wayland compositor on %1 gave no answer within %2 ms.</source>
        <extracomment>%1: the Wayland display&apos;s name (WAYLAND_DISPLAY), %2: a time in milliseconds. A sentence of its own on standard error; the next one says what the game does instead.</extracomment>
        <translation>glorvane: de Wayland-compositor op %1 gaf binnen %2 ms geen antwoord.</translation>
    </message>
    <message>
        <source>glorvane: the Wayland compositor on %1 broke the connection: %2.</source>
        <extracomment>%1: the Wayland display&apos;s name (WAYLAND_DISPLAY), %2: the system&apos;s words for why, such as &quot;Protocol error&quot;. A sentence of its own on standard error.</extracomment>
        <translation>glorvane: de Wayland-compositor op %1 verbrak de verbinding: %2.</translation>
    </message>
    <message>
        <source>The game runs through X11 instead.</source>
        <extracomment>Follows, on the same line, the sentence that says why the Wayland compositor is not used.</extracomment>
        <translation>Het spel draait in plaats daarvan via X11.</translation>
    </message>
    <message>
        <source>There is no X11 display to run on instead.</source>
        <extracomment>Follows, on the same line, the sentence that says why the Wayland compositor is not used; the game then cannot start.</extracomment>
        <translation>Er is ook geen X11-display om in plaats daarvan op te draaien.</translation>
    </message>
    <message>
        <source>glorvane: the stack is limited to %1 KiB (ulimit -s), and the game needs %2 KiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in KiB (1,024 bytes), the stack&apos;s limit and what the game needs; &quot;ulimit -s&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: de stack is beperkt tot %1 KiB (ulimit -s) en het spel heeft %2 KiB nodig.</translation>
    </message>
    <message>
        <source>glorvane: the X server on %1 gave no answer within %2 ms.</source>
        <extracomment>%1: the X display&apos;s name (DISPLAY), such as &quot;:0&quot;, %2: a time in milliseconds. A sentence of its own on standard error.</extracomment>
        <translation>glorvane: de X-server op %1 gaf binnen %2 ms geen antwoord.</translation>
    </message>
    <message>
        <source>There is no Wayland display to run on instead.</source>
        <extracomment>Follows, on the same line, the sentence that says that the X server gave no answer; the game then cannot start.</extracomment>
        <translation>Er is ook geen Wayland-scherm om in plaats daarvan op te draaien.</translation>
    </message>
    <message>
        <source>glorvane: the session bus at %1 gave no answer within %2 ms. The game runs without it, and so without the global menu and without accessibility.</source>
        <extracomment>%1: the session bus&apos;s address (DBUS_SESSION_BUS_ADDRESS), such as &quot;unix:path=/run/user/1000/bus&quot;, %2: a time in milliseconds. One line on standard error. &quot;The global menu&quot;: the desktop&apos;s menu bar that shows the menus of the active window.</extracomment>
        <translation>glorvane: de sessiebus op %1 gaf binnen %2 ms geen antwoord. Het spel draait zonder, en dus zonder het globale menu en zonder toegankelijkheid.</translation>
    </message>
    <message>
        <source>glorvane: the system refused Qt a thread that it cannot run without: %1.</source>
        <extracomment>%1: the system&apos;s words for why, such as &quot;Resource temporarily unavailable&quot;. One line on standard error, and the game ends: Qt, the toolkit that the game is made with, could not start a thread (a part of the program that runs beside the rest).</extracomment>
        <translation>glorvane: het systeem weigerde Qt een thread waar het niet zonder kan: %1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt found no Wayland shell for its windows that the compositor offers (QT_WAYLAND_SHELL_INTEGRATION names the ones it tries).</source>
        <translation>Glorvane kan niet starten: Qt vond voor zijn vensters geen Wayland-shell die de compositor aanbiedt (QT_WAYLAND_SHELL_INTEGRATION noemt de shells die het probeert).</translation>
    </message>
    <message>
        <source>glorvane: only %1 files may be open at once (ulimit -n), and the game needs %2.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are counts of files, the limit and what the game needs; &quot;ulimit -n&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: er mogen maar %1 bestanden tegelijk open zijn (ulimit -n) en het spel heeft er %2 nodig.</translation>
    </message>
    <message>
        <source>glorvane: the address space is limited to %1 MiB (ulimit -v), and the game needs %2 MiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024 KiB), the limit and what the game needs; &quot;ulimit -v&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: de adresruimte is beperkt tot %1 MiB (ulimit -v) en het spel heeft %2 MiB nodig.</translation>
    </message>
    <message>
        <source>glorvane: the data segment is limited to %1 MiB (ulimit -d), and the game needs %2 MiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024 KiB), the limit on the memory that the game writes to, and what it needs; &quot;ulimit -d&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: het datasegment is beperkt tot %1 MiB (ulimit -d) en het spel heeft %2 MiB nodig.</translation>
    </message>
    <message>
        <source>glorvane: the game cannot be drawn at %1; it takes a scale factor from %2 to %3.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is the setting as the player made it (NAME=value, which stays as it is), %2 and %3 are numbers.</extracomment>
        <translation>glorvane: het spel kan niet worden getekend bij %1; het neemt een schaalfactor van %2 tot %3.</translation>
    </message>
    <message>
        <source>glorvane: the game cannot be drawn at %1; it takes a font DPI from %2 to %3.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is the setting as the player made it (NAME=value, which stays as it is), %2 and %3 are whole numbers of dots per inch.</extracomment>
        <translation>glorvane: het spel kan niet worden getekend bij %1; het neemt een letter-DPI van %2 tot %3.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt cannot draw on an X screen of %1-bit colour; a depth of 24 bits works.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is a number of bits.</extracomment>
        <translation>Glorvane kan niet starten: Qt kan niet tekenen op een X-scherm met %1-bits kleur; een kleurdiepte van 24 bits werkt.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <extracomment>Why a file cannot be read where neither the system nor the game has words for it in the player&apos;s language, after &quot;Cannot read the tag file %1: &quot;: %1 is the system&apos;s name for the error, such as EIO, or its number.</extracomment>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen -- vermoedelijk een lus</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Onvoldoende geheugen beschikbaar</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Hulpbron is tijdelijk onbeschikbaar</translation>
    </message>
</context>
</TS>
