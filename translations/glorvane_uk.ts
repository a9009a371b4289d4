<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Використання: glorvane [--help | --version]

Glorvane — гра-криптограма. Кожна гра бере випадковий рядок із файла фраз,
шифрує його літери новою абеткою заміни, а ви шукаєте справжню літеру за
кожною літерою шифру.

Фрази: «Нова гра» читає tags.txt з поточної теки; якщо його там немає —
перший glorvane/tags.txt у $XDG_DATA_HOME (~/.local/share) або в
$XDG_DATA_DIRS (/usr/local/share:/usr/share), де лежать зразки фраз.
Одна фраза в рядку.

Клавіші: літера, введена в клітинку, з&apos;являється над кожним місцем її літери
шифру; Backspace або Delete очищає клітинку; Enter і стрілка праворуч
переходять до наступної клітинки, стрілка ліворуч — до попередньої.
F2 — Нова гра, Ctrl+C — Перевірити літеру, Ctrl+L — Відкрити літеру,
Ctrl+P — Розв&apos;язати головоломку, Ctrl+X — Вийти.

  -h, --help  показати цю довідку і вийти
  --version   показати версію і вийти

Решту описано на сторінці довідника: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: немає такого параметра: %1 (список параметрів: glorvane --help)</translation>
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
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Перевірити літеру</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>&amp;Відкрити літеру</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Розв&apos;язати головоломку</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>здогадка, клітинка %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>шифр, клітинка %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>позиція %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Літера шифру %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Ура!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Ви перемогли!</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байтів</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; немає його й у %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>зараз із нього нічого читати, і грі довелося б чекати</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>він більший за %1 — найбільший допустимий розмір файла фраз</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>він змінився під час читання</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>У файлі фраз %1 немає рядка для гри: рядок має містити від 1 до %2 символів, враховуючи дефіс або пробіл, які гра додає там, де слово переноситься на наступний рядок поля.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Не вдається прочитати файл фраз %1: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 у поточній теці</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Для Glorvane потрібне графічне середовище: не знайдено дисплея X11 або Wayland.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Для Glorvane потрібне графічне середовище: не знайдено дисплея X11 або Wayland для QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Не вдається запустити Glorvane: у Qt немає додатка платформи «%1»; встановлені додатки платформи: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Не вдається запустити Glorvane: додаток платформи Qt «%1» встановлено, але його не вдалося завантажити (причину покаже QT_DEBUG_PLUGINS=1); встановлені додатки платформи: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>помилка %1</translation>
    </message>
</context>
</TS>
