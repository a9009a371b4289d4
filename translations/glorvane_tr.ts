<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Kullanım: glorvane [--help | --version]

Glorvane bir kriptogram oyunudur. Her oyun bir cümle dosyasından rastgele bir
satır alır, harflerini yeni bir yerine koyma alfabesiyle şifreler; siz de her
şifreli harfin ardındaki asıl harfi bulursunuz.

Cümleler: Yeni Oyun, geçerli klasördeki tags.txt dosyasını okur; orada yoksa
$XDG_DATA_HOME (~/.local/share) veya $XDG_DATA_DIRS
(/usr/local/share:/usr/share) içindeki ilk glorvane/tags.txt dosyasını okur;
örnek cümleler oradadır. Her satırda bir cümle bulunur.

Tuşlar: bir kutuya bir harf yazınca harf, şifreli harfinin geçtiği her yere
konur; Backspace veya Delete kutuyu boşaltır; Enter ve Sağ ok sonraki kutuya,
Sol ok bir öncekine gider. F2 Yeni Oyun, Ctrl+C Harfi Denetle,
Ctrl+L Harfi Göster, Ctrl+P Çözümü Göster, Ctrl+X Çıkış.

  -h, --help  bu yardımı gösterir ve çıkar
  --version   sürümü gösterir ve çıkar

Gerisini kılavuz sayfası anlatır: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <extracomment>One line on standard error when the command line holds an option that the game does not have: %1 is that option, as given (&quot;-x&quot;, &quot;--version=2&quot;).</extracomment>
        <translation>glorvane: böyle bir seçenek yok: %1 (seçenekleri glorvane --help listeler)</translation>
    </message>
    <message>
        <source>glorvane: cannot write to standard output: %1</source>
        <extracomment>On standard error when --help or --version could not write its answer; %1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>glorvane: standart çıktıya yazılamıyor: %1</translation>
    </message>
    <message>
        <source>glorvane: unexpected argument: %1 (glorvane --help lists the options)</source>
        <extracomment>One line on standard error when the command line holds an argument that is no option (the game takes none): %1 is that argument, as given (&quot;tags.txt&quot;, &quot;extra&quot;).</extracomment>
        <translation>glorvane: beklenmeyen argüman: %1 (seçenekleri glorvane --help listeler)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The title of the menu of New Game and Exit. &quot;&amp;&quot; marks the access key, which no other title of the menu bar may share.</extracomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>A command: throws the puzzle away and starts another, a new tag enciphered afresh. &quot;&amp;&quot; marks the access key, which no other item of the menu may share.</extracomment>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command: ends the program.</extracomment>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <extracomment>The title of the menu of the puzzle&apos;s commands. The puzzle is the game&apos;s cryptogram: a saying whose letters are enciphered, each plain letter standing for another throughout.</extracomment>
        <translation>&amp;Bulmaca</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <extracomment>A command: says whether the letter that the player typed for the cipher letter of the box with the focus is the right one. &quot;Letter&quot; is that guess.</extracomment>
        <translation>Harfi &amp;Denetle</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <extracomment>A command: reveals the plain letter behind the cipher letter of the box with the focus, wherever that cipher letter stands. The same verb as Solve Puzzle&apos;s and as the software centre&apos;s text (&quot;Check a letter, reveal one, or reveal them all&quot;).</extracomment>
        <translation>&amp;Harfi Göster</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <extracomment>A command: reveals every plain letter, the whole saying, with Solve Letter&apos;s verb.</extracomment>
        <translation>&amp;Çözümü Göster</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <extracomment>What a screen reader says of a place of the row of guesses, after the letter it shows: a guess is the plain letter that the player typed for the cipher letter under it. %1 counts the places of the row from 1. A cell is a place of the board&apos;s two rows, the same word as in &quot;cipher, cell %1&quot;, and another than the boxes&apos; of &quot;slot %1&quot;, so that a listener tells the two apart.</extracomment>
        <translation>tahmin, hücre %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <extracomment>What a screen reader says of a place of the row of the cipher, under the guesses, after the letter it shows: the cipher is the enciphered saying, and this place holds one of its letters. %1 counts the places of the row from 1. A cell is the same word as in &quot;guess, cell %1&quot;.</extracomment>
        <translation>şifreli metin, hücre %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <extracomment>What a screen reader says of a box of the row where the player types, and of the cipher letter shown over it: a slot is one such box, one for each different cipher letter of the saying. %1 counts the boxes from 1. The word that the help (glorvane --help) gives these boxes, and another than the board&apos;s cells&apos; (&quot;guess, cell %1&quot;).</extracomment>
        <translation>kutu %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <extracomment>What a screen reader calls a box of the row where the player types: the box takes the plain letter for the cipher letter %1 (&quot;Q&quot;), an enciphered letter of the saying.</extracomment>
        <translation>Şifreli harf %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <extracomment>A cheer: the title of the box that says the player has won, a cry of joy and no sentence.</extracomment>
        <translation>Yaşasın!</translation>
    </message>
    <message>
        <source>You won!</source>
        <extracomment>The text of that box, shown once the guesses spell the whole saying (after Solve Puzzle too).</extracomment>
        <translation>Kazandınız!</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Cryptogram Game</source>
        <translation>Kriptogram Oyunu</translation>
    </message>
    <message>
        <source>Find the plain letter behind every cipher letter</source>
        <translation>Her şifreli harfin ardındaki asıl harfi bulun</translation>
    </message>
    <message>
        <source>cryptogram;cipher;puzzle;letters;word;</source>
        <extracomment>Search words for the desktop&apos;s menu and software centre, each followed by a semicolon; no word may hold one.</extracomment>
        <translation>kriptogram;şifre;bulmaca;harf;kelime;sözcük;</translation>
    </message>
    <message>
        <source>Glorvane is a cryptogram game. Each game takes a short line, enciphers its letters with a fresh substitution alphabet in which no letter stands for itself, and shows the cipher on the board. Type the letter you believe stands behind each cipher letter, and it appears over every place where that cipher letter occurs.</source>
        <translation>Glorvane bir kriptogram oyunudur. Her oyun kısa bir satır alır, harflerini hiçbir harfin kendi yerine geçmediği yeni bir yerine koyma alfabesiyle şifreler ve şifreli metni tahtada gösterir. Her şifreli harfin ardında olduğunu düşündüğünüz harfi yazın; harf, o şifreli harfin geçtiği her yerin üstünde belirir.</translation>
    </message>
    <message>
        <source>Check a letter, reveal one, or reveal them all from the Puzzle menu. The game is played with the keyboard alone or with the mouse, and the lines it plays come from a plain text file that you can edit or replace.</source>
        <translation>Bulmaca menüsünden bir harfi denetleyebilir, bir harfi ya da tümünü gösterebilirsiniz. Oyun yalnızca klavyeyle de fareyle de oynanabilir; oynadığı satırlar, düzenleyebileceğiniz ya da değiştirebileceğiniz düz bir metin dosyasından gelir.</translation>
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
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two folders of a list of three or more, as in &quot;/a, /b or /c&quot;: %1 is the list so far, %2 the next folder.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: %1 is the system&apos;s words for a missing file (&quot;No such file or directory&quot;), %2 the folders where the game looked for one next (&quot;/usr/local/share/glorvane or /usr/share/glorvane&quot;); &quot;one&quot; is a tag file.</extracomment>
        <translation>%1; %2 içinde de yok</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: the name is a folder&apos;s, a pipe&apos;s or a device&apos;s, and not an ordinary file&apos;s. The subject is the tag file.</extracomment>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, a pipe or the like that has no data ready to be read, so that the game would stand and wait for it.</extracomment>
        <translation>şu anda okunacak verisi yok ve oyunu bekletirdi</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, %1 the largest size that the game reads (&quot;64 MiB&quot;).</extracomment>
        <translation>bir cümle dosyasının olabileceği en büyük boyut olan %1 değerinden büyük</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>Why the tag file cannot be read, after &quot;Cannot read the tag file %1: &quot;: &quot;it&quot; is the tag file, which lost lines between the game&apos;s two readings of it.</extracomment>
        <translation>okunurken değişti</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <extracomment>%1 is the tag file&apos;s full path, %2 why it cannot be read (a reason of its own, such as &quot;Permission denied&quot; or &quot;it changed while it was read&quot;). A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers.</extracomment>
        <translation>Cümle dosyası %1 okunamıyor: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <extracomment>A size in bytes, as in &quot;it is larger than 100 bytes&quot;: the form that goes in the place of %1 of &quot;it is larger than %1, the most that a tag file may be&quot;.</extracomment>
        <translation>
            <numerusform>%n bayt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 in the current folder has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s name (&quot;tags.txt&quot;) in the current folder. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>Geçerli klasördeki %1 cümle dosyasında oynanabilecek satır yok: bir satır 1 ile %n karakter uzunluğunda olmalıdır; bir sözcüğün tahtadaki satır sonunu aştığı yerde oyunun eklediği kısa çizgi ya da boşluk da sayılır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s full path. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>Cümle dosyası %1 içinde oynanabilecek satır yok: bir satır 1 ile %n karakter uzunluğunda olmalıdır; bir sözcüğün tahtadaki satır sonunu aştığı yerde oyunun eklediği kısa çizgi ya da boşluk da sayılır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the tag file %1 in the current folder: %2.</source>
        <extracomment>%1 is the tag file&apos;s name (&quot;tags.txt&quot;) in the current folder, %2 why it cannot be read (a reason of its own, such as &quot;Permission denied&quot; or &quot;it changed while it was read&quot;). A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers.</extracomment>
        <translation>Geçerli klasördeki %1 cümle dosyası okunamıyor: %2.</translation>
    </message>
    <message>
        <source>A new game cannot start: %1.</source>
        <extracomment>The system refused what reading the tag file needs (a thread, memory): %1 is its reason, such as &quot;Resource temporarily unavailable&quot;. The game in progress stays.</extracomment>
        <translation>Yeni oyun başlatılamıyor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 or %n other folder(s)</source>
        <extracomment>The end of a long list of folders where the game looked for a tag file, as in &quot;/a/glorvane, /b/glorvane, /c/glorvane or 52 other folders&quot;: %1 is the list of the first three, %n how many more folders there are (always two or more).</extracomment>
        <translation>
            <numerusform>%1 veya %n başka klasör</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane grafik bir masaüstü gerektirir: X11 veya Wayland ekranı bulunamadı.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane grafik bir masaüstü gerektirir: QT_QPA_PLATFORM=%1 için X11 veya Wayland ekranı bulunamadı.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane başlatılamıyor: Qt için &quot;%1&quot; platform eklentisi yok; kurulu platform eklentileri: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane başlatılamıyor: Qt platform eklentisi &quot;%1&quot; kurulu ama yüklenemedi (nedenini QT_DEBUG_PLUGINS=1 gösterir); kurulu platform eklentileri: %2.</translation>
    </message>
    <message>
        <source>glorvane: the Wayland compositor on %1 gave no answer within %2 ms.</source>
        <extracomment>%1: the Wayland display&apos;s name (WAYLAND_DISPLAY), %2: a time in milliseconds. A sentence of its own on standard error; the next one says what the game does instead.</extracomment>
        <translation>glorvane: %1 üzerindeki Wayland birleştiricisi %2 ms içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>glorvane: the Wayland compositor on %1 broke the connection: %2.</source>
        <extracomment>%1: the Wayland display&apos;s name (WAYLAND_DISPLAY), %2: the system&apos;s words for why, such as &quot;Protocol error&quot;. A sentence of its own on standard error.</extracomment>
        <translation>glorvane: %1 üzerindeki Wayland birleştiricisi bağlantıyı kopardı: %2.</translation>
    </message>
    <message>
        <source>The game runs through X11 instead.</source>
        <extracomment>Follows, on the same line, the sentence that says why the Wayland compositor is not used.</extracomment>
        <translation>Oyun bunun yerine X11 üzerinden çalışıyor.</translation>
    </message>
    <message>
        <source>There is no X11 display to run on instead.</source>
        <extracomment>Follows, on the same line, the sentence that says why the Wayland compositor is not used; the game then cannot start.</extracomment>
        <translation>Bunun yerine çalışabileceği bir X11 ekranı da yok.</translation>
    </message>
    <message>
        <source>glorvane: the stack is limited to %1 KiB (ulimit -s), and the game needs %2 KiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in KiB (1,024 bytes), the stack&apos;s limit and what the game needs; &quot;ulimit -s&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: yığın %1 KiB ile sınırlı (ulimit -s) ve oyun %2 KiB gerektiriyor.</translation>
    </message>
    <message>
        <source>glorvane: the X server on %1 gave no answer within %2 ms.</source>
        <extracomment>%1: the X display&apos;s name (DISPLAY), such as &quot;:0&quot;, %2: a time in milliseconds. A sentence of its own on standard error.</extracomment>
        <translation>glorvane: %1 üzerindeki X sunucusu %2 ms içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>There is no Wayland display to run on instead.</source>
        <extracomment>Follows, on the same line, the sentence that says that the X server gave no answer; the game then cannot start.</extracomment>
        <translation>Bunun yerine çalışabileceği bir Wayland ekranı da yok.</translation>
    </message>
    <message>
        <source>glorvane: the session bus at %1 gave no answer within %2 ms. The game runs without it, and so without the global menu and without accessibility.</source>
        <extracomment>%1: the session bus&apos;s address (DBUS_SESSION_BUS_ADDRESS), such as &quot;unix:path=/run/user/1000/bus&quot;, %2: a time in milliseconds. One line on standard error. &quot;The global menu&quot;: the desktop&apos;s menu bar that shows the menus of the active window.</extracomment>
        <translation>glorvane: %1 üzerindeki oturum veri yolu %2 ms içinde yanıt vermedi. Oyun onsuz, dolayısıyla genel menü ve erişilebilirlik olmadan çalışıyor.</translation>
    </message>
    <message>
        <source>glorvane: the system refused Qt a thread that it cannot run without: %1.</source>
        <extracomment>%1: the system&apos;s words for why, such as &quot;Resource temporarily unavailable&quot;. One line on standard error, and the game ends: Qt, the toolkit that the game is made with, could not start a thread (a part of the program that runs beside the rest).</extracomment>
        <translation>glorvane: sistem, Qt&apos;nin onsuz çalışamayacağı bir iş parçacığını reddetti: %1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt found no Wayland shell for its windows that the compositor offers (QT_WAYLAND_SHELL_INTEGRATION names the ones it tries).</source>
        <translation>Glorvane başlatılamıyor: Qt, pencereleri için birleştiricinin sunduğu bir Wayland kabuğu bulamadı (denediklerini QT_WAYLAND_SHELL_INTEGRATION belirtir).</translation>
    </message>
    <message>
        <source>glorvane: only %1 files may be open at once (ulimit -n), and the game needs %2.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are counts of files, the limit and what the game needs; &quot;ulimit -n&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: aynı anda yalnızca %1 dosya açık olabilir (ulimit -n) ve oyun %2 gerektiriyor.</translation>
    </message>
    <message>
        <source>glorvane: the address space is limited to %1 MiB (ulimit -v), and the game needs %2 MiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024 KiB), the limit and what the game needs; &quot;ulimit -v&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: adres alanı %1 MiB ile sınırlı (ulimit -v) ve oyun %2 MiB gerektiriyor.</translation>
    </message>
    <message>
        <source>glorvane: the data segment is limited to %1 MiB (ulimit -d), and the game needs %2 MiB.</source>
        <extracomment>Said in the terminal when the game will not start: %1 and %2 are sizes in MiB (1,024 KiB), the limit on the memory that the game writes to, and what it needs; &quot;ulimit -d&quot; is the shell&apos;s command that sets the limit, and stays as it is.</extracomment>
        <translation>glorvane: veri kesimi %1 MiB ile sınırlı (ulimit -d) ve oyun %2 MiB gerektiriyor.</translation>
    </message>
    <message>
        <source>glorvane: the game cannot be drawn at %1; it takes a scale factor from %2 to %3.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is the setting as the player made it (NAME=value, which stays as it is), %2 and %3 are numbers.</extracomment>
        <translation>glorvane: oyun %1 ile çizilemez; %2 ile %3 arasında bir ölçek katsayısı alır.</translation>
    </message>
    <message>
        <source>glorvane: the game cannot be drawn at %1; it takes a font DPI from %2 to %3.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is the setting as the player made it (NAME=value, which stays as it is), %2 and %3 are whole numbers of dots per inch.</extracomment>
        <translation>glorvane: oyun %1 ile çizilemez; %2 ile %3 arasında bir yazı tipi DPI değeri alır.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt cannot draw on an X screen of %1-bit colour; a depth of 24 bits works.</source>
        <extracomment>Said in the terminal when the game will not start: %1 is a number of bits.</extracomment>
        <translation>Glorvane başlatılamıyor: Qt, %1 bit renkli bir X ekranına çizemez; 24 bit renk derinliği çalışır.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <extracomment>Why a file cannot be read where neither the system nor the game has words for it in the player&apos;s language, after &quot;Cannot read the tag file %1: &quot;: %1 is the system&apos;s name for the error, such as EIO, or its number.</extracomment>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim engellendi</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir dizin</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Sembolik bağların seviyeleri çok fazla</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya ismi çok uzun</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya var</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Bellek ayrılamadı</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Özkaynak geçici olarak kullanılamaz durumda</translation>
    </message>
</context>
</TS>
