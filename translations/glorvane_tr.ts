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
Sol ok bir öncekine gider. F2 Yeni Oyun, Ctrl+C Harfi Denetle, Ctrl+L Harfi
Çöz, Ctrl+P Bulmacayı Çöz, Ctrl+X Çıkış.

  -h, --help  bu yardımı gösterir ve çıkar
  --version   sürümü gösterir ve çıkar

Gerisini kılavuz sayfası anlatır: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: böyle bir seçenek yok: %1 (seçenekleri glorvane --help listeler)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Bulmaca</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>Harfi &amp;Denetle</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>&amp;Harfi Çöz</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>&amp;Bulmacayı Çöz</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>tahmin, hücre %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>şifre, hücre %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>yuva %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Şifreli harf %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Yaşasın!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Kazandınız!</translation>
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
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1; %2 içinde de yok</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>şu anda okunacak verisi yok ve oyunu bekletip dururdu</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>bir cümle dosyasının olabileceği en büyük boyut olan %1 değerinden büyük</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>okunurken değişti</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Cümle dosyası %1 içinde oynanabilecek satır yok: bir satır 1 ile %2 karakter uzunluğunda olmalıdır; bir sözcüğün tahtadaki satır sonunu aştığı yerde oyunun eklediği kısa çizgi ya da boşluk da sayılır.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Cümle dosyası %1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>geçerli klasördeki %1</translation>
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
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
</context>
</TS>
