<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation&#xa0;: glorvane [--help | --version]

Glorvane est un jeu de cryptogrammes. Chaque partie prend une ligne au hasard
d&apos;un fichier de phrases, chiffre ses lettres avec un nouvel alphabet de
substitution, et vous trouvez la lettre en clair derrière chaque lettre
chiffrée.

Les phrases&#xa0;: Nouvelle partie lit tags.txt dans le dossier courant&#xa0;; à
défaut, le premier glorvane/tags.txt de $XDG_DATA_HOME (~/.local/share) ou de
$XDG_DATA_DIRS (/usr/local/share:/usr/share), où se trouvent les phrases
d&apos;exemple. Une phrase par ligne.

Les touches&#xa0;: tapez une lettre dans une case pour la placer partout où
figure sa lettre chiffrée&#xa0;; Retour arrière ou Suppr vide la case&#xa0;; Entrée,
Flèche droite et Flèche gauche mènent à la case suivante ou à la précédente.
F2 Nouvelle partie, Ctrl+C Vérifier la lettre, Ctrl+L Résoudre la lettre,
Ctrl+P Résoudre le cryptogramme, Ctrl+X Quitter.

  -h, --help  affiche cette aide et termine
  --version   affiche la version et termine

La page de manuel dit le reste&#xa0;: man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane&#xa0;: option inexistante&#xa0;: %1 (glorvane --help affiche la liste des options)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Cryptogramme</translation>
    </message>
    <message>
        <source>&amp;Check Letter</source>
        <translation>&amp;Vérifier la lettre</translation>
    </message>
    <message>
        <source>Solve &amp;Letter</source>
        <translation>Résoudre la &amp;lettre</translation>
    </message>
    <message>
        <source>Solve &amp;Puzzle</source>
        <translation>Résoudre le &amp;cryptogramme</translation>
    </message>
    <message>
        <source>guess, cell %1</source>
        <translation>réponse, case %1</translation>
    </message>
    <message>
        <source>cipher, cell %1</source>
        <translation>chiffré, case %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>emplacement %1</translation>
    </message>
    <message>
        <source>Cipher letter %1</source>
        <translation>Lettre chiffrée %1</translation>
    </message>
    <message>
        <source>Yaaay!</source>
        <translation>Youpi&#xa0;!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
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
        <translation>%1&#xa0;; il n&apos;y en a pas non plus dans %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>il n&apos;a rien à fournir pour l&apos;instant et ferait attendre le jeu</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>il dépasse %1, la taille maximale d&apos;un fichier de phrases</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board&apos;s line break.</source>
        <translation>Le fichier de phrases %1 n&apos;a aucune ligne jouable&#xa0;: une ligne doit compter de 1 à %2 caractères, y compris le trait d&apos;union ou l&apos;espace que le jeu ajoute là où un mot passe d&apos;une ligne à l&apos;autre de la grille.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Impossible de lire le fichier de phrases %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 in the current folder</source>
        <translation>%1 dans le dossier courant</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found.</source>
        <translation>Glorvane a besoin d&apos;un bureau graphique&#xa0;: aucun affichage X11 ou Wayland n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane a besoin d&apos;un bureau graphique&#xa0;: aucun affichage X11 ou Wayland n&apos;a été trouvé pour QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin &quot;%1&quot;; the platform plugins installed are: %2.</source>
        <translation>Glorvane ne peut pas démarrer&#xa0;: Qt n&apos;a pas de greffon de plateforme «&#xa0;%1&#xa0;»&#xa0;; les greffons de plateforme installés sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt&apos;s platform plugin &quot;%1&quot; is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane ne peut pas démarrer&#xa0;: le greffon de plateforme «&#xa0;%1&#xa0;» de Qt est installé mais n&apos;a pas pu être chargé (QT_DEBUG_PLUGINS=1 en donne la raison)&#xa0;; les greffons de plateforme installés sont&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
</TS>
