<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Refusal</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <extracomment>A size in bytes, as in &quot;it is larger than 100 bytes&quot;: the form that goes in the place of %1 of &quot;it is larger than %1, the most that a tag file may be&quot;.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 in the current folder has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s name (&quot;tags.txt&quot;) in the current folder. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>The tag file %1 in the current folder has no line to play: a line must be 1 to %n character long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</numerusform>
            <numerusform>The tag file %1 in the current folder has no line to play: a line must be 1 to %n characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tag file %1 has no line to play: a line must be 1 to %n character(s) long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <extracomment>%1 is the tag file&apos;s full path. A tag file holds the game&apos;s tags, one a line: the sayings that it enciphers. %n is the number of cells on the board (80).</extracomment>
        <translation>
            <numerusform>The tag file %1 has no line to play: a line must be 1 to %n character long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</numerusform>
            <numerusform>The tag file %1 has no line to play: a line must be 1 to %n characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 or %n other folder(s)</source>
        <extracomment>The end of a long list of folders where the game looked for a tag file, as in &quot;/a/glorvane, /b/glorvane, /c/glorvane or 52 other folders&quot;: %1 is the list of the first three, %n how many more folders there are (always two or more).</extracomment>
        <translation>
            <numerusform>%1 or %n other folder</numerusform>
            <numerusform>%1 or %n other folders</numerusform>
        </translation>
    </message>
</context>
</TS>
