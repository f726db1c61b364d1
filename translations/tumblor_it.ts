<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Il campo di gioco è vuoto.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>La pila è alta %1 righe su %2.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Pezzo: %1, %2, %3 dall&apos;alto in basso, nella colonna %4 di %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Prossimo: %1, %2, %3.</translation>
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
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Gemme</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Piramidi</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>Tessere &amp;rotonde</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Frutta</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>Pa&amp;lline</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Ciambelle</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Ottagoni</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Esagoni</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Simboli</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>Set di &amp;tessere</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>&amp;Animazioni</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>&amp;Mostra il prossimo pezzo</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Riprendi la partita interrotta</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>S&amp;fondo...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lascia cadere</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Giù di una riga</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Avvia o ferma</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausa o riprendi</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Audio sì o no</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Tastie&amp;ra...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Finestra più grande</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Finestra più piccola</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu opzioni</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Sc&amp;hermo intero</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>levetta sinistra</translation>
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
        <translation>Uscire da %1?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 a cura del Tumblor Team</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Il team di Tumblor</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. È una cartella.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. Il file non esiste.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Impossibile leggere l&apos;immagine %1: il gioco legge immagini JPEG, PNG, WebP, GIF e bitmap</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>non è un&apos;immagine JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>non è un&apos;immagine PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>non è un&apos;immagine WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>non è un&apos;immagine GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>non è una bitmap di Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>a %1 x %2 pixel è troppo grande</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>La partita conservata l'ultima volta non può essere ripresa. %1 È stata messa da parte come %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Partita in pausa</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>Premi %1 per iniziare</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>Premi %1 per riprendere</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Impossibile aprire il file della guida %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Il file della guida %1 è danneggiato: non è una pagina della guida. Reinstallare il gioco lo ripara.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Impossibile leggere la partita conservata %1.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>La partita conservata %1 è troncata.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>La partita conservata %1 contiene una partita impossibile: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Il file %1 non contiene una partita conservata.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>un valore non è un numero</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>La partita conservata %1 proviene da una versione più recente di Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>la sua versione è sconosciuta</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>il pozzo non è largo %1 colonne e alto %2 righe</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>un colore è sconosciuto</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>il pezzo che cade è fuori dal pozzo o su una tessera</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>una tessera sta nella riga più alta</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>una tessera fluttua sopra una casella vuota</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>tre tessere di un colore sono in fila</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>un contatore è fuori dal suo intervallo</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>il ritmo non è uno che il gioco possa avere</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Cambia tasto</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Pre&amp;definiti</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 è già il tasto di «%2». Scegli un altro tasto, o prima dai a «%2» un altro tasto.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Ogni comando ha di nuovo i suoi tasti iniziali.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Scegli un comando e premi il suo nuovo tasto. Per un tasto freccia, %1 o %2, premi prima %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Premi il nuovo tasto per «%1». %2 mantiene i suoi tasti.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 è il tasto di «%2», che lo mantiene. Scegli un altro tasto.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>sposta a sinistra</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>sposta a destra</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>lascia cadere</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>giù di una riga</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>ruota il pezzo</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>Avvia/Ferma</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausa/Riprendi</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>Suono sì/no</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>menu opzioni</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>dim. finestra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>Scrivi a: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Sito: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>sposta</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>ruota</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>lascia</translation>
    </message>
    <message>
        <source>step</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>inizio/pausa</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Controller %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Una partita interrotta aspetta il prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Classifica</translation>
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
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1°: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2°: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3°: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linee: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Metti in pausa</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Inizia la partita</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Lascia cadere</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu delle opzioni</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu delle opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Linee %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Apri immagine di sfondo (144x288 pixel)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Avvia/ferma la partita</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Pausa/riprendi la partita</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Ruota il pezzo</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Sposta il pezzo a sinistra</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Sposta il pezzo a destra</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Lascia cadere il pezzo</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Riduci a icona la finestra</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Istruzioni di gioco</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Sposta la finestra</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Eccellente! 1° posto</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Bravo! 2° posto</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Bene! 3° posto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Ferma la partita</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Riprendi la partita</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Metti in pausa la partita</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Prossimo pezzo</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LINEE</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Tutti i file supportati|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Bitmap Windows o OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>L&apos;immagine di sfondo salvata in %1 non viene mostrata. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Dimensione</translation>
    </message>
</context>
</TS>
