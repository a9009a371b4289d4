<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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

Glorvane es un juego de criptogramas. Cada partida toma una línea al azar de un
archivo de frases, cifra sus letras con un alfabeto de sustitución nuevo y tú
descubres la letra original que hay detrás de cada letra cifrada.

Las frases: Nueva partida lee tags.txt en la carpeta actual; si no lo hay, el
primer glorvane/tags.txt de $XDG_DATA_HOME (~/.local/share) o de
$XDG_DATA_DIRS (/usr/local/share:/usr/share), donde están las frases de
ejemplo. Una frase por línea.

Las teclas: escribe una letra en una casilla para ponerla en todos los sitios
de su letra cifrada; Retroceso o Supr vacía la casilla; Intro, Flecha derecha
y Flecha izquierda van a la casilla siguiente o a la anterior.
F2 Nueva partida, Ctrl+C Comprobar letra, Ctrl+L Resolver letra,
Ctrl+P Resolver criptograma, Ctrl+X Salir.

  -h, --help  muestra esta ayuda y termina
  --version   muestra la versión y termina

La página del manual cuenta el resto: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: no existe la opción %1 (glorvane --help muestra las opciones)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Criptograma</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Comprobar letra</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>Resolver &amp;letra</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Resolver criptograma</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>respuesta, casilla %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>cifrado, casilla %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Letra cifrada %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>¡Hurra!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>¡Has ganado!</translation>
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
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; tampoco hay ninguno en %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>ahora no tiene nada que leer y dejaría el juego esperando</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>ocupa más de %1, el máximo para un archivo de frases</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>El archivo de frases %1 no tiene ninguna línea jugable: una línea debe tener de 1 a %2 caracteres, contando el guion o el espacio que el juego añade donde una palabra pasa de una línea del tablero a la siguiente.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>No se puede leer el archivo de frases %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 en la carpeta actual</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane necesita un escritorio gráfico: no se encontró ninguna pantalla X11 ni Wayland.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane necesita un escritorio gráfico: no se encontró ninguna pantalla X11 ni Wayland para QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane no puede iniciarse: Qt no tiene ningún complemento de plataforma «%1»; los complementos de plataforma instalados son: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane no puede iniciarse: el complemento de plataforma «%1» de Qt está instalado, pero no se pudo cargar (QT_DEBUG_PLUGINS=1 indica el motivo); los complementos de plataforma instalados son: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
</TS>
