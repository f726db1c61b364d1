<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестный</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>Игровое поле пусто.</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>Высота стопки: %1 из %2 рядов.</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>Фигура: %1, %2, %3 сверху вниз, в столбце %4 из %5.</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>Следующая: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средний</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудный</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>&amp;Самоцветы</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>Пи&amp;рамиды</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>&amp;Круглые плитки</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>&amp;Фрукты</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Шары</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>&amp;Пончики</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>&amp;Восьмиугольники</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>Ш&amp;естиугольники</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>Си&amp;мволы</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>&amp;Скорость игры</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>На&amp;бор плиток</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>Ан&amp;имация</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>Показывать с&amp;ледующую фигуру</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>&amp;Продолжать прерванную игру</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Фон...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Больше</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Меньше</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>Ре&amp;корды</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>На ряд вниз</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>Начать или начать заново</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Пауза или продолжить</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Звук вкл. или выкл.</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>Клави&amp;ши...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>Окно больше</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>Окно меньше</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Меню настроек</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Полно&amp;экранный режим</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Крестовина</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>левый стик</translation>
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
        <translation>Выйти из %1?</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026, команда Tumblor</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Команда Tumblor</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. Это папка.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. Файл не существует.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать изображение %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>Не удаётся прочитать изображение %1: игра читает изображения JPEG, PNG, WebP, GIF и BMP</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>это не изображение JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>это не изображение PNG</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>это не изображение WebP</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>это не изображение GIF</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>это не точечный рисунок Windows</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>при %1 x %2 пикселей изображение слишком велико</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>Игру, сохранённую в прошлый раз, нельзя продолжить. %1 Она отложена как %2.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>%1 — старт</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>%1 — продолжить</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Не удаётся найти файл справки %1.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Не удаётся открыть файл справки %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>Файл справки %1 повреждён: это не страница справки. Переустановка игры это исправит.</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>Не удаётся прочитать сохранённую игру %1.</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>Сохранённая игра %1 обрывается.</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>Сохранённая игра %1 содержит невозможную игру: %2.</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>Файл %1 не содержит сохранённой игры.</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>значение не является числом</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>Сохранённая игра %1 создана более новой версией Tumblor.</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>её версия неизвестна</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>стакан не имеет ширину %1 столбцов и высоту %2 рядов</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>цвет неизвестен</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>падающая фигура вне стакана или на плитке</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>в верхнем ряду стоит плитка</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>плитка висит над пустой клеткой</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>три плитки одного цвета стоят в линию</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>счётчик вне своего диапазона</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>такого темпа в игре быть не может</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>&amp;Изменить клавишу</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 — уже клавиша команды «%2». Выберите другую клавишу или сначала дайте команде «%2» другую клавишу.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>Всем командам возвращены исходные клавиши.</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>Выберите команду и нажмите её новую клавишу. Чтобы назначить клавишу со стрелкой, %1 или %2, сначала нажмите %2.</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>Нажмите новую клавишу для команды «%1». %2 оставляет прежние клавиши.</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 — клавиша команды «%2», и она за ней остаётся. Выберите другую клавишу.</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>сбросить</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>на ряд вниз</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>повернуть</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>старт/заново</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>пауза/дальше</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>звук вкл./выкл.</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>меню настроек</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>размер окна</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>Почта: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>сдвиг</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>поворот</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>step</source>
        <translation>ряд вниз</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>старт/пауза</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Геймпад %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>Прерванная игра ждёт следующего запуска.</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>Рекорды</translation>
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
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1-е: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2-е: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3-е: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Счёт: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Ур.: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Линии: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Приостановить игру</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Меню настроек</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Меню настроек</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Счёт %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>Линии %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>Открыть фоновое изображение (144x288 пикселей)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>Начать игру или начать заново</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>Приостановить или продолжить игру</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>Повернуть фигуру</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>Сдвинуть фигуру влево</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>Сдвинуть фигуру вправо</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>Сбросить фигуру</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Переместить окно</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>Отлично! Первое место</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>Браво! Второе место</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>Хорошо! Третье место</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>Начать игру заново</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Приостановить игру</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введите своё имя:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>Следующая фигура</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>ЛИНИИ</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>Все поддерживаемые файлы|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Точечные рисунки Windows и OS/2 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>Фоновое изображение, сохранённое в %1, не показано. %2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Размер</translation>
    </message>
</context>
</TS>
