<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>El tablero está vacío.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>La pila tiene %1 de %2 filas de altura.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Pieza: %1, %2, %3 de arriba abajo, en la columna %4 de %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Siguiente: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Gemas</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>&amp;Pirámides</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>Fichas &amp;redondas</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Frutas</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Bolas</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Donuts</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Octógonos</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>&amp;Hexágonos</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Símbolos</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Vol&amp;umen</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Juego de fichas</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>Anima&amp;ciones</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Most&amp;rar la pieza siguiente</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Reanudar partida sin terminar</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Fondo...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Agrandar</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Bajar una fila</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Iniciar o parar</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausa o continuar</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Sonido sí o no</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Tec&amp;las...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Ventana más grande</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Ventana más pequeña</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menú de opciones</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla compl&amp;eta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>palanca izquierda</translation>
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
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 por el equipo de Tumblor</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 El equipo de Tumblor</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. Es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. No existe.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>No se puede leer la imagen %1: el juego lee imágenes JPEG, PNG, WebP, GIF y de mapa de bits</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>no es una imagen JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>no es una imagen PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>no es una imagen WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>no es una imagen GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>no es un mapa de bits de Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>con %1 x %2 píxeles es demasiado grande</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>La partida guardada de la última vez no se puede reanudar. %1 Se ha apartado como %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>Pulsa %1 para jugar</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>Pulsa %1 para seguir</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>El archivo de ayuda %1 está dañado: no es una página de ayuda. Instalar de nuevo el juego lo repara.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>No se puede leer la partida guardada %1.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>La partida guardada %1 está incompleta.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>La partida guardada %1 contiene una partida imposible: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>El archivo %1 no contiene una partida guardada.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>un valor no es un número</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>La partida guardada %1 es de una versión más reciente de Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>su versión es desconocida</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>el pozo no tiene %1 columnas de ancho y %2 filas de alto</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>un color es desconocido</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>la pieza que cae está fuera del pozo o sobre una ficha</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>hay una ficha en la fila superior</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>una ficha flota sobre una casilla vacía</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>tres fichas de un color están en línea</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>un contador está fuera de su rango</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>el ritmo no es uno que el juego pueda tener</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Cambiar tecla</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Pre&amp;determinadas</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 ya es la tecla de «%2». Elija otra tecla o dé antes otra tecla a «%2».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Cada orden vuelve a tener sus teclas iniciales.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Elija una orden y pulse su nueva tecla. Para una tecla de flecha, %1 o %2, pulse antes %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Pulse la nueva tecla para «%1». %2 conserva sus teclas.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 es la tecla de «%2», que la conserva. Elija otra tecla.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>dejar caer</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>bajar una fila</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>girar la pieza</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Seguir</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>Sonido sí/no</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>menú opciones</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>tamaño ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>mover</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>girar</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>soltar</translation>
    </message>
    <message>
        <source>step</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>inicio/pausa</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Mando %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Una partida sin terminar espera al próximo inicio.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Mejores puntuaciones</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1.º: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2.º: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3.º: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Líneas: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Pausar la partida</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Dejar caer</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menú de opciones</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menú de opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Líneas %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Abrir imagen de fondo (144x288 píxeles)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Iniciar/parar la partida</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Pausar/reanudar la partida</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Girar la pieza</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Mover la pieza a la izquierda</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Mover la pieza a la derecha</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Dejar caer la pieza</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar la ventana</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Instrucciones del juego</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Mover la ventana</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>¡Excelente! 1.er puesto</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>¡Bravo! 2.º puesto</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>¡Bien! 3.er puesto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Parar la partida</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reanudar la partida</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Pausar la partida</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Pieza siguiente</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LÍNEAS</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Todos los archivos admitidos|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Mapas de bits de Windows u OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>No se muestra la imagen de fondo guardada en %1. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
</context>
</TS>
