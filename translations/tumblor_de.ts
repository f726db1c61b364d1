<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Das Spielfeld ist leer.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>Der Stapel ist %1 von %2 Zeilen hoch.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Teil: %1, %2, %3 von oben nach unten, in Spalte %4 von %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Als Nächstes: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Edelsteine</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Pyramiden</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>&amp;Runde Steine</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Früchte</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Kugeln</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Donuts</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Achtecke</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Sechsecke</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>S&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Lautstär&amp;ke</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Spielsteine</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Nächstes Teil &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Unterbrochenes Spiel fortsetzen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Hintergrund...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>Besten&amp;liste</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Übe&amp;r...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen lassen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Eine Zeile tiefer</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Starten oder neu starten</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pause oder weiter</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Ton an oder aus</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Tast&amp;en...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Größeres Fenster</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Kleineres Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>linker Stick</translation>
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
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 vom Tumblor-Team</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Das Tumblor-Team</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. Sie existiert nicht.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Das Bild %1 kann nicht gelesen werden: das Spiel liest JPEG-, PNG-, WebP-, GIF- und Bitmap-Bilder</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>es ist kein JPEG-Bild</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>es ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>es ist kein WebP-Bild</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>es ist kein GIF-Bild</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>es ist keine Windows-Bitmap</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>mit %1 x %2 Pixeln ist es zu groß</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>Das vom letzten Mal aufbewahrte Spiel kann nicht fortgesetzt werden. %1 Es wurde als %2 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>%1 zum Starten</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>%1 zum Fortsetzen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Die Hilfedatei %1 ist beschädigt: sie ist keine Hilfeseite. Wenn Sie das Spiel neu installieren, ist sie wieder in Ordnung.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Das aufbewahrte Spiel %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>Das aufbewahrte Spiel %1 ist unvollständig.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>Das aufbewahrte Spiel %1 enthält ein unmögliches Spiel: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Die Datei %1 enthält kein aufbewahrtes Spiel.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>ein Wert ist keine Zahl</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>Das aufbewahrte Spiel %1 stammt aus einer neueren Version von Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>seine Version ist unbekannt</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>das Spielfeld ist nicht %1 Spalten breit und %2 Reihen hoch</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>eine Farbe ist unbekannt</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>das fallende Teil liegt außerhalb des Spielfelds oder auf einem Stein</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>ein Stein steht in der obersten Reihe</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>ein Stein schwebt über einem leeren Feld</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>drei Steine einer Farbe stehen in einer Linie</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>ein Zähler liegt außerhalb seines Bereichs</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>das Tempo ist keines, das das Spiel haben kann</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>Taste ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 ist schon die Taste für „%2“. Wählen Sie eine andere Taste oder geben Sie „%2“ zuerst eine andere Taste.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Alle Befehle haben wieder ihre ursprünglichen Tasten.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Wählen Sie einen Befehl und drücken Sie seine neue Taste. Für eine Pfeiltaste, %1 oder %2 drücken Sie zuerst %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Drücken Sie die neue Taste für „%1“. %2 behält die bisherigen Tasten.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 ist die Taste für „%2“ und bleibt es. Wählen Sie eine andere Taste.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>fallen lassen</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>eine Zeile tiefer</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>Teil drehen</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>Start/Neustart</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Weiter</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>Ton an/aus</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>E-Mail an: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>schieben</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>drehen</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>fallen lassen</translation>
    </message>
    <message>
        <source>step</source>
        <translation>tiefer</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>Start/Pause</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Gamepad %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Ein unbeendetes Spiel wartet auf den nächsten Start.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Bestenliste</translation>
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
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1. %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2. %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3. %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Reihen: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Spiel pausieren</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Fallen lassen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Reihen %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Hintergrundbild öffnen (144x288 Pixel)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Spiel starten/neu starten</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Spiel pausieren/fortsetzen</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Teil drehen</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Teil nach links</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Teil nach rechts</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Teil fallen lassen</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Fenster verschieben</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Ausgezeichnet! 1. Platz</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Bravo! 2. Platz</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Gut! 3. Platz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Spiel neu starten</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Spiel pausieren</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Name eingeben:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Nächstes Teil</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Alle unterstützten Dateien|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows- oder OS/2-Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>Das in %1 gespeicherte Hintergrundbild wird nicht angezeigt. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
</context>
</TS>
