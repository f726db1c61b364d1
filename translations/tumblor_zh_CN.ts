<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>游戏区为空。</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>堆叠高度为 %1 行（共 %2 行）。</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>方块柱从上到下为%1、%2、%3，位于第 %4 列（共 %5 列）。</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>下一块：%1、%2、%3。</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>宝石(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>金字塔(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>圆形方块(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>水果(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>小球(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>甜甜圈(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>八边形(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>六边形(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>符号(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>音量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>游戏速度(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>方块样式(&amp;T)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>动画(&amp;M)</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>显示下一个方块柱(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>恢复未完成的游戏(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>背景(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>放大(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>缩小(&amp;S)</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>高分榜(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>下移一行</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>开始或重置</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>暂停或继续</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>声音开关</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>按键(&amp;K)...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>放大窗口</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>缩小窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>左摇杆</translation>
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
        <translation>退出 %1？</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 Tumblor 团队</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Tumblor 团队</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>无法打开文件 &quot;%1&quot;。它是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>无法打开文件 &quot;%1&quot;。文件不存在。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>无法读取图片 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件 &quot;%1&quot;。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>无法读取图片 %1：本游戏可读取 JPEG、PNG、WebP、GIF 和位图图片</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>它不是 JPEG 图片</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>它不是 PNG 图片</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>它不是 WebP 图片</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>它不是 GIF 图片</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>它不是 Windows 位图</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>%1 x %2 像素的图片太大</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>上次保存的游戏无法恢复。%1 已将其另存为 %2。</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>游戏已暂停</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>无名氏</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>按 %1 开始</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>按 %1 继续</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>找不到帮助文件 %1。</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>无法打开帮助文件 %1：%2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>帮助文件 %1 已损坏：它不是帮助页面。重新安装游戏即可修复。</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>无法读取保存的游戏 %1。</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>保存的游戏 %1 不完整。</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>保存的游戏 %1 包含一个不可能的游戏：%2。</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>文件 %1 不包含保存的游戏。</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>有一个值不是数字</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>保存的游戏 %1 来自更新版本的 Tumblor。</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>其版本未知</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>游戏区不是 %1 列宽、%2 行高</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>有一种颜色未知</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>下落的方块柱在游戏区外或压在方块上</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>最上面一行有方块</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>有方块悬在空格上方</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>三个同色方块连成一线</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>有计数超出范围</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>速度不是游戏可能有的</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>更改按键(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>恢复默认(&amp;D)</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 已是“%2”的按键。请选择其他按键，或先给“%2”换一个按键。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>所有命令已恢复最初的按键。</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>选择一项命令，然后按下它的新按键。若要设为方向键、%1 或 %2，请先按 %2。</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>请按下“%1”的新按键。按 %2 保留原有按键。</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 是“%2”的按键，不能更改。请选择其他按键。</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>落下方块柱</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>下移一行</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>旋转方块柱</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>开始/重置</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>声音开/关</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>邮件：%1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>step</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>开始/暂停</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>游戏手柄 %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>未完成的游戏会在下次启动时继续。</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>高分榜</translation>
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
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>第1名：%1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>第2名：%1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>第3名：%1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>等级：%1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>消行：%1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>暂停游戏</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>游戏区</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>等级 %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>消行 %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>打开背景图片（144x288 像素）</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>开始/重置游戏</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>暂停/继续游戏</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>旋转方块柱</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>方块柱左移</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>方块柱右移</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>落下方块柱</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>移动窗口</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>太棒了！第 1 名</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>真厉害！第 2 名</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>不错！第 3 名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>重置游戏</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>暂停游戏</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>请输入您的名字：</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>下一个方块柱</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>等级</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>消行</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>所有支持的文件|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows 或 OS/2 位图 (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>%1 中保存的背景图片未显示。%2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>大小(&amp;Z)</translation>
    </message>
</context>
</TS>
