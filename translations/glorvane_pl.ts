<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Użycie: glorvane [--help | --version]

Glorvane to gra w kryptogramy. W każdej partii gra wybiera losowy wiersz
z pliku fraz, szyfruje jego litery nowym alfabetem podstawieniowym, a ty
odgadujesz prawdziwą literę kryjącą się za każdą literą szyfru.

Frazy: Nowa gra wczytuje tags.txt z bieżącego katalogu; a gdy go tam nie ma,
pierwszy plik glorvane/tags.txt w $XDG_DATA_HOME (~/.local/share) lub w
$XDG_DATA_DIRS (/usr/local/share:/usr/share), gdzie są przykładowe frazy.
Jedna fraza w wierszu.

Klawisze: litera wpisana w pole pojawia się nad każdym wystąpieniem jego
litery szyfru; Backspace lub Delete czyści pole; Enter i strzałka w prawo
przechodzą do następnego pola, strzałka w lewo do poprzedniego.
F2 Nowa gra, Ctrl+C Sprawdź literę, Ctrl+L Odkryj literę,
Ctrl+P Rozwiąż zagadkę, Ctrl+X Zakończ.

  -h, --help  wyświetla tę pomoc i kończy
  --version   wyświetla wersję i kończy

Resztę opisuje strona podręcznika: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: nieznana opcja: %1 (glorvane --help wyświetla listę opcji)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Zagadka</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Sprawdź literę</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>&amp;Odkryj literę</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Rozwiąż zagadkę</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>odpowiedź, pole %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>szyfr, pole %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>miejsce %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Litera szyfru %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Hurra!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Wygrana!</translation>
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
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; nie ma go też w %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>nie ma teraz nic do odczytania, a gra musiałaby czekać</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>jest większy niż %1, czyli największy dopuszczalny rozmiar pliku fraz</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>zmienił się w trakcie odczytu</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Plik fraz %1 nie zawiera żadnego wiersza do gry: wiersz musi mieć od 1 do %2 znaków, licząc łącznik lub spację, które gra dodaje tam, gdzie słowo przechodzi przez koniec wiersza planszy.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Nie można odczytać pliku fraz %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 w bieżącym folderze</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane wymaga środowiska graficznego: nie znaleziono ekranu X11 ani Wayland.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane wymaga środowiska graficznego: nie znaleziono ekranu X11 ani Wayland dla QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Nie można uruchomić Glorvane: Qt nie ma wtyczki platformy „%1”; zainstalowane wtyczki platformy to: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Nie można uruchomić Glorvane: wtyczka platformy Qt „%1” jest zainstalowana, ale nie udało się jej wczytać (QT_DEBUG_PLUGINS=1 pokaże dlaczego); zainstalowane wtyczki platformy to: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
</context>
</TS>
