<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkoois</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Het speelveld is leeg.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>De stapel is %1 van %2 rijen hoog.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Blok %1, %2, %3 van boven naar beneden, in kolom %4 van %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Volgende: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>M&amp;oeilijk</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Edelstenen</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Piramides</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>&amp;Ronde tegels</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Fruit</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Ballen</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Donuts</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Achthoeken</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Zeshoeken</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symbolen</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>Spel&amp;snelheid</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Tegelset</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>Ani&amp;maties</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>&amp;Volgende blok tonen</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Onafgemaakt spel hervatten</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Achtergrond...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Groter</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>Tops&amp;cores</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afs&amp;luiten</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Laten vallen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Eén rij omlaag</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Starten of opnieuw beginnen</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pauzeren of hervatten</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Geluid aan of uit</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Toets&amp;en...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Groter venster</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Kleiner venster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Optiemenu</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Volle&amp;dig scherm</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Kruistoets</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>linkerstick</translation>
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
        <translation>%1 afsluiten?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 door het Tumblor-team</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Het Tumblor-team</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het is een map.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>De afbeelding %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>De afbeelding %1 kan niet worden gelezen: het spel leest JPEG-, PNG-, WebP-, GIF- en bitmapafbeeldingen</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>het is geen JPEG-afbeelding</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>het is geen PNG-afbeelding</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>het is geen WebP-afbeelding</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>het is geen GIF-afbeelding</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>het is geen Windows-bitmap</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>met %1 x %2 pixels is de afbeelding te groot</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is onvolledig</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>Het bewaarde spel van de vorige keer kan niet worden hervat. %1 Het is opzijgezet als %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>Start met %1</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>Verder met %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Kan het helpbestand %1 niet vinden.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Help bij %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Kan het helpbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Het helpbestand %1 is beschadigd: het is geen helppagina. Installeer het spel opnieuw om dit te herstellen.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Het bewaarde spel %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>Het bewaarde spel %1 is afgebroken.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>Het bewaarde spel %1 bevat een onmogelijk spel: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Het bestand %1 bevat geen bewaard spel.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>een waarde is geen getal</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>Het bewaarde spel %1 komt uit een nieuwere versie van Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>de versie is onbekend</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>de put is niet %1 kolommen breed en %2 rijen hoog</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>een kleur is onbekend</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>het vallende blok ligt buiten de put of op een tegel</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>er staat een tegel in de bovenste rij</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>een tegel zweeft boven een leeg vak</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>drie tegels van één kleur staan op een lijn</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>een teller valt buiten zijn bereik</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>het tempo is er geen dat het spel kan hebben</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>Toets &amp;wijzigen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 is al de toets van ‘%2’. Kies een andere toets of geef ‘%2’ eerst een andere toets.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Elke opdracht heeft weer de oorspronkelijke toetsen.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Kies een opdracht en druk op de nieuwe toets. Voor een pijltoets, %1 of %2 drukt u eerst op %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Druk op de nieuwe toets voor ‘%1’. %2 houdt de huidige toetsen.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 is de toets van ‘%2’, die hem houdt. Kies een andere toets.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>naar links</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>naar rechts</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>blok laten vallen</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>één rij omlaag</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>blok draaien</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>start/opnieuw</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>pauze/verder</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>geluid aan/uit</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>optiemenu</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>venstergrootte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>schuiven</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>draaien</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>vallen</translation>
    </message>
    <message>
        <source>step</source>
        <translation>rij omlaag</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>start/pauze</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>geluid</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Gamepad %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Een onafgemaakt spel wacht op de volgende start.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Topscores</translation>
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
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1e: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2e: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3e: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niv.: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Lijnen: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Spel pauzeren</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Laten vallen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Optiemenu</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Optiemenu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Lijnen %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Achtergrondafbeelding openen (144x288 pixels)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Spel starten/opnieuw beginnen</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Spel pauzeren/hervatten</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Blok draaien</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Blok naar links</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Blok naar rechts</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Blok laten vallen</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Venster minimaliseren</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Venster verplaatsen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Uitstekend! Eerste plaats</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Bravo! Tweede plaats</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Goed! Derde plaats</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Spel opnieuw beginnen</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Een nieuw spel starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spel hervatten</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Spel pauzeren</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Voer uw naam in:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Volgende blok</translation>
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
        <translation>LIJNEN</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Alle ondersteunde bestanden|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows- of OS/2-bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>De achtergrondafbeelding die in %1 is bewaard, wordt niet getoond. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>G&amp;rootte</translation>
    </message>
</context>
</TS>
