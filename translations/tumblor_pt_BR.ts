<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>A área de jogo está vazia.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>A pilha tem %1 de %2 fileiras de altura.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Peça: %1, %2, %3 de cima para baixo, na coluna %4 de %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Próxima: %1, %2, %3.</translation>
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
        <translation>&amp;Média</translation>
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
        <translation>&amp;Pirâmides</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>Blocos &amp;redondos</translation>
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
        <translation>Vo&amp;lume</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>&amp;Estilo dos blocos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>Ani&amp;mações</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Mostrar a pró&amp;xima peça</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Retomar jogo interrompido</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Plano de &amp;fundo...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>So&amp;bre...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover para a direita</translation>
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
        <translation>Descer uma fileira</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Iniciar ou parar</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Som ligado ou desligado</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Te&amp;clas...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Janela maior</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Janela menor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu de opções</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela c&amp;heia</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Direcional</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>alavanca esq.</translation>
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
        <translation>Sair do %1?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 pela equipe Tumblor</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Equipe Tumblor</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. É uma pasta.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. O arquivo não existe.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Não foi possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Não foi possível ler a imagem %1: o jogo lê imagens JPEG, PNG, WebP, GIF e bitmap</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>não é uma imagem JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>não é uma imagem PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>não é uma imagem WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>não é uma imagem GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>não é um bitmap do Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>com %1 x %2 pixels, a imagem é grande demais</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está incompleto</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>O jogo guardado da última vez não pode ser retomado. %1 Ele foi posto de lado como %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>Aperte %1 para jogar</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>Aperte %1 para retomar</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>O arquivo de ajuda %1 está danificado: não é uma página de ajuda. Instalar o jogo de novo resolve isso.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Não é possível ler o jogo guardado %1.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>O jogo guardado %1 está incompleto.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>O jogo guardado %1 contém um jogo impossível: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>O arquivo %1 não contém um jogo guardado.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>um valor não é um número</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>O jogo guardado %1 é de uma versão mais nova do Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>a versão dele é desconhecida</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>o poço não tem %1 colunas de largura e %2 linhas de altura</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>uma cor é desconhecida</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>a peça que cai está fora do poço ou sobre um bloco</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>há um bloco na linha de cima</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>um bloco flutua sobre uma casa vazia</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>três blocos de uma cor estão em linha</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>um contador está fora do seu intervalo</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>o ritmo não é um que o jogo possa ter</translation>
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
        <translation>Comando</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Mudar tecla</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Padrões</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 já é a tecla de “%2”. Escolha outra tecla ou dê antes outra tecla a “%2”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Todos os comandos voltaram às teclas iniciais.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Escolha um comando e aperte a nova tecla dele. Para uma tecla de seta, %1 ou %2, aperte %2 antes.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Aperte a nova tecla para “%1”. %2 mantém as teclas dele.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 é a tecla de “%2”, que a mantém. Escolha outra tecla.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>soltar a peça</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>descer uma fileira</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>girar a peça</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Retomar</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>Som sim/não</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>menu de opções</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>tam. da janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Site: %1</translation>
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
        <translation>descer</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>início/pausa</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>som</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Controle %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Um jogo interrompido espera o próximo início.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Recordes</translation>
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
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1º: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2º: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3º: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linhas: %1</translation>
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
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Pausar o jogo</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Iniciar o jogo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu de opções</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu de opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontos %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Linhas %1</translation>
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
        <translation>Abrir imagem de fundo (144x288 pixels)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Iniciar/parar o jogo</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Pausar/retomar o jogo</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Girar a peça</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Mover a peça para a esquerda</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Mover a peça para a direita</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Soltar a peça</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar a janela</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Instruções do jogo</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Mover a janela</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Excelente! 1º lugar</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Muito bem! 2º lugar</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Bom! 3º lugar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Parar o jogo</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Iniciar um novo jogo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Retomar o jogo</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Pausar o jogo</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Próxima peça</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>LINHAS</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Todos os arquivos suportados|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Bitmaps do Windows ou OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>A imagem de fundo guardada em %1 não é mostrada. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamanho</translation>
    </message>
</context>
</TS>
