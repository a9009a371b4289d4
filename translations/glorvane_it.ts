<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Uso: glorvane [--help | --version]

Glorvane è un gioco di crittogrammi. Ogni partita prende una riga a caso da un
file delle frasi, ne cifra le lettere con un nuovo alfabeto di sostituzione e
tu trovi la lettera in chiaro dietro ogni lettera cifrata.

Le frasi: Nuova partita legge tags.txt nella cartella attuale; se non c&apos;è, il
primo glorvane/tags.txt in $XDG_DATA_HOME (~/.local/share) o in
$XDG_DATA_DIRS (/usr/local/share:/usr/share), dove si trovano le frasi di
esempio. Una frase per riga.

I tasti: digita una lettera in una casella per metterla in ogni punto della
sua lettera cifrata; Backspace o Canc svuota la casella; Invio, Freccia destra
e Freccia sinistra portano alla casella successiva o a quella precedente.
F2 Nuova partita, Ctrl+C Verifica lettera, Ctrl+L Risolvi lettera,
Ctrl+P Risolvi crittogramma, Ctrl+X Esci.

  -h, --help  mostra questo aiuto ed esce
  --version   mostra la versione ed esce

La pagina di manuale dice il resto: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: opzione inesistente: %1 (glorvane --help elenca le opzioni)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Crittogramma</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Verifica lettera</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>Risolvi &amp;lettera</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>Risolvi &amp;crittogramma</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>risposta, casella %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>cifrato, casella %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>posizione %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Lettera cifrata %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Evviva!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Hai vinto!</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; non ce n&apos;è nessuno nemmeno in %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>al momento non ha nulla da fornire e farebbe attendere il gioco</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>è più grande di %1, il massimo consentito per un file delle frasi</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Il file delle frasi %1 non ha nessuna riga giocabile: una riga deve essere lunga da 1 a %2 caratteri, contando il trattino o lo spazio che il gioco aggiunge dove una parola va a capo sul tabellone.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Impossibile leggere il file delle frasi %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 nella cartella corrente</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane richiede un desktop grafico: non è stato trovato nessun display X11 o Wayland.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane richiede un desktop grafico: non è stato trovato nessun display X11 o Wayland per QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane non può avviarsi: Qt non ha nessun plugin di piattaforma «%1»; i plugin di piattaforma installati sono: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane non può avviarsi: il plugin di piattaforma «%1» di Qt è installato, ma non è stato possibile caricarlo (QT_DEBUG_PLUGINS=1 spiega perché); i plugin di piattaforma installati sono: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
</context>
</TS>
