<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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

Glorvane é um jogo de criptogramas. Cada jogo pega uma linha ao acaso de um
arquivo de frases, cifra suas letras com um novo alfabeto de substituição, e
você descobre a letra original por trás de cada letra cifrada.

As frases: Novo jogo lê tags.txt na pasta atual; se não houver, o primeiro
glorvane/tags.txt em $XDG_DATA_HOME (~/.local/share) ou em
$XDG_DATA_DIRS (/usr/local/share:/usr/share), onde estão as frases de
exemplo. Uma frase por linha.

As teclas: digite uma letra em uma caixa para colocá-la em todos os lugares da
sua letra cifrada; Backspace ou Delete esvazia a caixa; Enter, Seta para a
direita e Seta para a esquerda vão para a caixa seguinte ou para a anterior.
F2 Novo jogo, Ctrl+C Verificar letra, Ctrl+L Resolver letra,
Ctrl+P Resolver criptograma, Ctrl+X Sair.

  -h, --help  mostra esta ajuda e sai
  --version   mostra a versão e sai

A página de manual conta o resto: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: opção inexistente: %1 (glorvane --help lista as opções)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Criptograma</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Verificar letra</translation>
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
        <translation>palpite, casa %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>cifra, casa %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>posição %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Letra cifrada %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Eba!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Você ganhou!</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; também não há nenhum em %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>não tem nada a fornecer agora e deixaria o jogo esperando</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>é maior que %1, o máximo permitido para um arquivo de frases</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>foi alterado durante a leitura</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>O arquivo de frases %1 não tem nenhuma linha jogável: uma linha deve ter de 1 a %2 caracteres, contando o hífen ou o espaço que o jogo acrescenta onde uma palavra passa de uma linha do tabuleiro para a seguinte.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Não foi possível ler o arquivo de frases %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 na pasta atual</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>O Glorvane precisa de um ambiente gráfico: nenhuma tela X11 ou Wayland foi encontrada.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>O Glorvane precisa de um ambiente gráfico: nenhuma tela X11 ou Wayland foi encontrada para QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>O Glorvane não pode iniciar: o Qt não tem o plugin de plataforma &quot;%1&quot;; os plugins de plataforma instalados são: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>O Glorvane não pode iniciar: o plugin de plataforma &quot;%1&quot; do Qt está instalado, mas não pôde ser carregado (QT_DEBUG_PLUGINS=1 diz o motivo); os plugins de plataforma instalados são: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
</context>
</TS>
