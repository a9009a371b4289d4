<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Использование: glorvane [--help | --version]

Glorvane — игра-криптограмма. В каждой игре берётся случайная строка из файла
фраз, её буквы шифруются новым алфавитом замены, а вы ищете настоящую букву
за каждой буквой шифра.

Фразы: «Новая игра» читает tags.txt из текущей папки; если его там нет —
первый glorvane/tags.txt в $XDG_DATA_HOME (~/.local/share) или в
$XDG_DATA_DIRS (/usr/local/share:/usr/share), где лежат примеры фраз.
Одна фраза в строке.

Клавиши: буква, введённая в клетку, встаёт над каждым местом её буквы шифра;
Backspace или Delete очищает клетку; Enter и стрелка вправо переходят
к следующей клетке, стрелка влево — к предыдущей. F2 — Новая игра,
Ctrl+C — Проверить букву, Ctrl+L — Открыть букву, Ctrl+P — Решить
головоломку, Ctrl+X — Выход.

  -h, --help  показать эту справку и выйти
  --version   показать версию и выйти

Остальное описано на странице руководства: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: нет такого параметра: %1 (список параметров: glorvane --help)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Проверить букву</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>&amp;Открыть букву</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Решить головоломку</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>догадка, клетка %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>шифр, клетка %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>позиция %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Буква шифра %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Ура!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Вы победили!</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; нет его и в %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>сейчас из него нечего читать, и игре пришлось бы ждать</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>он больше %1 — наибольшего допустимого размера файла фраз</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>он изменился во время чтения</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>В файле фраз %1 нет строки для игры: строка должна быть длиной от 1 до %2 символов, включая дефис или пробел, которые игра добавляет там, где слово переносится на следующую строку поля.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Не удаётся прочитать файл фраз %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 в текущей папке</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Для Glorvane нужна графическая среда: не найден дисплей X11 или Wayland.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Для Glorvane нужна графическая среда: не найден дисплей X11 или Wayland для QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Не удаётся запустить Glorvane: в Qt нет модуля платформы «%1»; установлены модули платформы: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Не удаётся запустить Glorvane: модуль платформы Qt «%1» установлен, но его не удалось загрузить (причину покажет QT_DEBUG_PLUGINS=1); установлены модули платформы: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
</context>
</TS>
