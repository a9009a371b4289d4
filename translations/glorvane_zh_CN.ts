<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法: glorvane [--help | --version]

Glorvane 是一款密码谜题游戏。每局游戏从题库文件中随机选取一行，用一套新的
替换字母表加密其中的字母，由你找出每个密文字母背后的明文字母。

题目：“新游戏”会读取当前文件夹中的 tags.txt；如果没有，则读取
$XDG_DATA_HOME (~/.local/share) 或 $XDG_DATA_DIRS
(/usr/local/share:/usr/share) 中找到的第一个 glorvane/tags.txt，示例题目
就在那里。每行一道题目。

按键：在格子中输入字母，它会出现在该密文字母的所有位置上；Backspace 或
Delete 清空格子；Enter 和 → 移到下一个格子，← 移到上一个格子。
F2 新游戏，Ctrl+C 检查字母，Ctrl+L 解出字母，Ctrl+P 解出谜题，Ctrl+X 退出。

  -h, --help  显示此帮助并退出
  --version   显示版本并退出

其余内容请参阅手册页：man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane: 没有此选项：%1（glorvane --help 会列出所有选项）</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>谜题(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>检查字母(&amp;C)</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>解出字母(&amp;L)</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>解出谜题(&amp;P)</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>猜测，格子 %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>密文，格子 %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>密文字母 %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>太棒了！</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>你赢了！</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; nor is there one in %2</source>
        <translation>%1；%2 中也没有</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>它目前没有可读取的内容，会让游戏一直等待</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>它超过了题库文件允许的最大大小 %1</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>它在读取过程中发生了变化</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>题库文件 %1 中没有可玩的行：每行必须为 1 到 %2 个字符，单词跨越盘面换行处时游戏所加的连字符或空格也计算在内。</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>无法读取题库文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>当前文件夹中的 %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane 需要图形桌面：未找到 X11 或 Wayland 显示。</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane 需要图形桌面：未找到适用于 QT_QPA_PLATFORM=%1 的 X11 或 Wayland 显示。</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane 无法启动：Qt 没有平台插件“%1”；已安装的平台插件有：%2。</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane 无法启动：Qt 的平台插件“%1”已安装，但无法加载（设置 QT_DEBUG_PLUGINS=1 可查看原因）；已安装的平台插件有：%2。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
</context>
</TS>
