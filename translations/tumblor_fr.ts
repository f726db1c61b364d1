<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Le puits est vide.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>La pile atteint %1 rangées sur %2.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Pièce&#xa0;: %1, %2, %3 de haut en bas, colonne %4 sur %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Suivante&#xa0;: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Gemmes</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Pyramides</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>Tuiles &amp;rondes</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Fruits</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Balles</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Donuts</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Octogones</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Hexagones</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symboles</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Vo&amp;lume</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Jeu de tuiles</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>Animat&amp;ions</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Afficher la pièce s&amp;uivante</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Reprendre la partie inachevée</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Image de &amp;fond...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lâcher</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Descendre d’une rangée</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Commencer ou arrêter</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pause ou reprise</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Son activé ou coupé</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Touc&amp;hes...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Fenêtre plus grande</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Fenêtre plus petite</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu des options</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>stick gauche</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Exit %1?</source>
        <translation>Quitter %1&#xa0;?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 par l’équipe Tumblor</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 L’équipe Tumblor</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Impossible de lire l&apos;image %1 : le jeu lit les images JPEG, PNG, WebP, GIF et bitmap</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>ce n&apos;est pas une image JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>ce n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>ce n&apos;est pas une image WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>ce n&apos;est pas une image GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>ce n&apos;est pas un bitmap Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>à %1 x %2 pixels, l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>La partie gardée la dernière fois ne peut pas être reprise. %1 Elle est mise de côté sous %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>%1 pour commencer</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>%1 pour reprendre</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Fichier d&apos;aide %1 introuvable.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1 : %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Le fichier d&apos;aide %1 est endommagé : ce n&apos;est pas une page d&apos;aide. Réinstaller le jeu le répare.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>La partie gardée %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>La partie gardée %1 est tronquée.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>La partie gardée %1 contient une partie impossible : %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Le fichier %1 ne contient pas de partie gardée.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>une valeur n'est pas un nombre</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>La partie gardée %1 vient d'une version plus récente de Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>sa version est inconnue</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>le puits ne fait pas %1 colonnes de large et %2 rangées de haut</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>une couleur est inconnue</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>la pièce qui tombe est hors du puits ou sur une tuile</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>une tuile se trouve dans la rangée du haut</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>une tuile flotte au-dessus d'une case vide</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>trois tuiles d'une couleur sont alignées</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>un compteur sort de sa plage</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>la cadence n'est pas une que le jeu peut avoir</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Changer la touche</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 est déjà la touche de « %2 ». Choisissez une autre touche, ou donnez d’abord une autre touche à « %2 ».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Chaque commande a retrouvé ses touches d’origine.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Choisissez une commande et appuyez sur sa nouvelle touche. Pour une touche fléchée, %1 ou %2, appuyez d’abord sur %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Appuyez sur la nouvelle touche de « %1 ». %2 conserve ses touches.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 est la touche de « %2 », qui la garde. Choisissez une autre touche.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>lâcher la pièce</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>descendre</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>tourner la pièce</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>Jouer/Arrêter</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Reprise</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>Son oui/non</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>menu d&apos;options</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>taille fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>Courriel : %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Site : %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>déplacer</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>tourner</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>lâcher</translation>
    </message>
    <message>
        <source>step</source>
        <translation>descendre</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>début/pause</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Manette %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Une partie inachevée attend le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1er : %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2e : %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3e : %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#x202f;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niv.&#x202f;: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Lig.&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lâcher</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu des options</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Puits</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu des options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Lignes %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Ouvrir une image de fond (144x288 pixels)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Commencer/arrêter la partie</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Mettre en pause/reprendre la partie</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Tourner la pièce</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Déplacer la pièce à gauche</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Déplacer la pièce à droite</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Lâcher la pièce</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Déplacer la fenêtre</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Excellent&#xa0;! 1re place</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Bravo&#xa0;! 2e place</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Bien&#xa0;! 3e place</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Arrêter la partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre la partie</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Mettre la partie en pause</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Pièce suivante</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LIGNES</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Tous les fichiers pris en charge|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Bitmaps Windows ou OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>L&apos;image de fond conservée dans %1 n&apos;est pas affichée. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Taille</translation>
    </message>
</context>
</TS>
