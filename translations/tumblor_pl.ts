<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Plansza jest pusta.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>Wysokość stosu: %1 z %2 rzędów.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Klocek: %1, %2, %3 od góry, w kolumnie %4 z %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Następny: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;redni</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Klejnoty</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Piramidy</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>&amp;Okrągłe płytki</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>O&amp;woce</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>K&amp;ule</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Donuty</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>Oś&amp;miokąty</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Sześciokąty</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>S&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Szybkość gry</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Zestaw płytek</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>&amp;Animacje</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Pokaż następny k&amp;locek</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Wznów przerwaną grę</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Tło...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Większe</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Mniejsze</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>Najlepsze &amp;wyniki</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O grze...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Rząd niżej</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Rozpocznij lub zacznij od nowa</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pauza lub wznowienie</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Dźwięk wł. lub wył.</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Klaw&amp;isze...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Większe okno</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Mniejsze okno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu opcji</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Wyjdź z pełnego ekranu</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Krzyżak</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>lewa gałka</translation>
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
        <translation>Zakończyć %1?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 – zespół Tumblor</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Zespół Tumblora</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. To jest katalog.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Nie można odczytać obrazu %1: gra czyta obrazy JPEG, PNG, WebP, GIF i mapy bitowe</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>to nie jest obraz JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>to nie jest obraz PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>to nie jest obraz WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>to nie jest obraz GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>to nie jest mapa bitowa Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>przy %1 x %2 pikseli obraz jest za duży</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>Gry zachowanej ostatnim razem nie można wznowić. %1 Odłożono ją jako %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>Wciśnij %1, by zacząć</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>Wciśnij %1, by wznowić</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Nie można znaleźć pliku pomocy %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Pomoc programu %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Nie można otworzyć pliku pomocy %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Plik pomocy %1 jest uszkodzony: to nie jest strona pomocy. Ponowna instalacja gry go naprawi.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Nie można odczytać zachowanej gry %1.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>Zachowana gra %1 jest ucięta.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>Zachowana gra %1 zawiera niemożliwą grę: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Plik %1 nie zawiera zachowanej gry.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>wartość nie jest liczbą</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>Zachowana gra %1 pochodzi z nowszej wersji Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>jej wersja jest nieznana</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>studnia nie ma %1 kolumn szerokości i %2 rzędów wysokości</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>kolor jest nieznany</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>spadający klocek jest poza studnią lub na płytce</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>płytka stoi w najwyższym rzędzie</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>płytka wisi nad pustym polem</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>trzy płytki jednego koloru stoją w linii</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>licznik jest poza swoim zakresem</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>tempo nie jest takie, jakie gra może mieć</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Zmień klawisz</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Domyślne</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 jest już klawiszem polecenia „%2”. Wybierz inny klawisz albo najpierw daj poleceniu „%2” inny klawisz.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Każde polecenie ma znów swoje pierwotne klawisze.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Wybierz polecenie i naciśnij jego nowy klawisz. Jeśli ma to być strzałka, %1 lub %2, najpierw naciśnij %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Naciśnij nowy klawisz dla polecenia „%1”. %2 zachowuje dotychczasowe klawisze.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 jest klawiszem polecenia „%2”, które go zachowuje. Wybierz inny klawisz.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>O grze...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>upuść klocek</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>rząd niżej</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>obróć klocek</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>start/od nowa</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>pauza/wznów</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>dźwięk wł./wył.</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>menu opcji</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>rozmiar okna</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Strona: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>przesuń</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>obróć</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>upuść</translation>
    </message>
    <message>
        <source>step</source>
        <translation>rząd niżej</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>start/pauza</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Kontroler %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Przerwana gra czeka na następne uruchomienie.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Najlepsze wyniki</translation>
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
        <translation>Zamknij okno</translation>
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
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Poz.: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linie: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Wstrzymaj grę</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu opcji</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu opcji</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Otwórz obraz tła (144x288 pikseli)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Rozpocznij grę lub zacznij od nowa</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Wstrzymaj lub wznów grę</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Obróć klocek</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Przesuń klocek w lewo</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Przesuń klocek w prawo</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Upuść klocek</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Instrukcja gry</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Przesuń okno</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Doskonale! Pierwsze miejsce</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Brawo! Drugie miejsce</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Dobrze! Trzecie miejsce</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Zacznij grę od nowa</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Rozpocznij nową grę</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Wstrzymaj grę</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Podaj swoje imię:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Następny klocek</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LINIE</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Wszystkie obsługiwane pliki|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Mapy bitowe Windows lub OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>Obraz tła zapisany w %1 nie jest wyświetlany. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Rozmiar</translation>
    </message>
</context>
</TS>
