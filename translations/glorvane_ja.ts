<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>使い方: glorvane [--help | --version]

Glorvane は暗号パズルゲームです。毎回問題ファイルからランダムに 1 行を選び、
その文字を新しい換字表で暗号化します。プレイヤーは暗号文字ごとに、その裏に
ある元の文字を見つけます。

問題: 「新しいゲーム」は現在のフォルダーの tags.txt を読み込みます。それが
ない場合は、$XDG_DATA_HOME (~/.local/share) または $XDG_DATA_DIRS
(/usr/local/share:/usr/share) で最初に見つかった glorvane/tags.txt を読み
込みます。サンプルの問題もそこにあります。1 行に 1 つの問題を書きます。

キー: 枠に文字を入力すると、その暗号文字があるすべての場所に表示されます。
Backspace または Delete で枠を空にします。Enter と → で次の枠へ、← で前の
枠へ移動します。F2 新しいゲーム、Ctrl+C 文字を確認、Ctrl+L 文字を解く、
Ctrl+P パズルを解く、Ctrl+X 終了。

  -h, --help  このヘルプを表示して終了します
  --version   バージョンを表示して終了します

詳しくはマニュアルページをご覧ください: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: そのようなオプションはありません: %1（オプションの一覧は glorvane --help で表示されます）</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>パズル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>文字を確認(&amp;C)</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>文字を解く(&amp;L)</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>パズルを解く(&amp;P)</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>推測、マス %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>暗号、マス %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>枠 %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>暗号文字 %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>やったー！</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>あなたの勝ちです！</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1。%2 にもありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>今は読み出せるデータがなく、ゲームを待たせ続けてしまいます</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>問題ファイルの上限である %1 を超えています</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>読み込み中に変更されました</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>問題ファイル %1 には遊べる行がありません。行の長さは 1 ～ %2 文字でなければなりません（単語が盤面の行末をまたぐ箇所にゲームが加えるハイフンまたは空白も数えます）。</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>問題ファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>現在のフォルダーの %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane にはグラフィカルなデスクトップが必要です: X11 または Wayland のディスプレイが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane にはグラフィカルなデスクトップが必要です: QT_QPA_PLATFORM=%1 に対応する X11 または Wayland のディスプレイが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane を起動できません: Qt にプラットフォームプラグイン「%1」がありません。インストールされているプラットフォームプラグイン: %2。</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane を起動できません: Qt のプラットフォームプラグイン「%1」はインストールされていますが、読み込めませんでした（理由は QT_DEBUG_PLUGINS=1 で確認できます）。インストールされているプラットフォームプラグイン: %2。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
</context>
</TS>
