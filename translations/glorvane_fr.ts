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
        <translation>Utilisation : glorvane [--help | --version]

Glorvane est un jeu de cryptogrammes. Chaque partie prend une ligne au hasard
d'un fichier de phrases, chiffre ses lettres avec un nouvel alphabet de
substitution, et vous trouvez la lettre en clair derrière chaque lettre
chiffrée.

Les phrases : Nouvelle partie lit tags.txt dans le dossier courant ; à
défaut, le premier glorvane/tags.txt de $XDG_DATA_HOME (~/.local/share) ou de
$XDG_DATA_DIRS (/usr/local/share:/usr/share), où se trouvent les phrases
d'exemple. Une phrase par ligne.

Les touches : tapez une lettre dans une case pour la placer partout où
figure sa lettre chiffrée ; Retour arrière ou Suppr vide la case ; Entrée,
Flèche droite et Flèche gauche mènent à la case suivante ou à la précédente.
F2 Nouvelle partie, Ctrl+C Vérifier la lettre, Ctrl+L Résoudre la lettre,
Ctrl+P Résoudre le cryptogramme, Ctrl+X Quitter.

  -h, --help  affiche cette aide et termine
  --version   affiche la version et termine

La page de manuel dit le reste : man 6 glorvane
</translation>
    </message>
    <message>
        <source>glorvane: no such option: %1 (glorvane --help lists the options)</source>
        <translation>glorvane : option inexistante : %1 (glorvane --help affiche la liste des options)</translation>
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
        <translation>Youpi !</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Vous avez gagné !</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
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
        <translation>%1 ; il n'y en a pas non plus dans %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it has nothing to give now and would keep the game waiting</source>
        <translation>il n'a rien à fournir pour l'instant et ferait attendre le jeu</translation>
    </message>
    <message>
        <source>it is larger than %1, the most that a tag file may be</source>
        <translation>il dépasse %1, la taille maximale d'un fichier de phrases</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>The tag file %1 has no line to play: a line must be 1 to %2 characters long, counting the hyphen or space that the game adds where a word runs across the board's line break.</source>
        <translation>Le fichier de phrases %1 n'a aucune ligne jouable : une ligne doit compter de 1 à %2 caractères, y compris le trait d'union ou l'espace que le jeu ajoute là où un mot passe d'une ligne à l'autre de la grille.</translation>
    </message>
    <message>
        <source>Cannot read the tag file %1: %2.</source>
        <translation>Impossible de lire le fichier de phrases %1 : %2.</translation>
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
        <translation>Glorvane a besoin d'un bureau graphique : aucun affichage X11 ou Wayland n'a été trouvé.</translation>
    </message>
    <message>
        <source>Glorvane needs a graphical desktop: no X11 or Wayland display was found for QT_QPA_PLATFORM=%1.</source>
        <translation>Glorvane a besoin d'un bureau graphique : aucun affichage X11 ou Wayland n'a été trouvé pour QT_QPA_PLATFORM=%1.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt has no platform plugin "%1"; the platform plugins installed are: %2.</source>
        <translation>Glorvane ne peut pas démarrer : Qt n'a pas de greffon de plateforme « %1 » ; les greffons de plateforme installés sont : %2.</translation>
    </message>
    <message>
        <source>Glorvane cannot start: Qt's platform plugin "%1" is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why); the platform plugins installed are: %2.</source>
        <translation>Glorvane ne peut pas démarrer : le greffon de plateforme « %1 » de Qt est installé mais n'a pas pu être chargé (QT_DEBUG_PLUGINS=1 en donne la raison) ; les greffons de plateforme installés sont : %2.</translation>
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
