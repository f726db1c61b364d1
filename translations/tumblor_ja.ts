<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Accessibility</name>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The well is empty.</source>
        <translation>フィールドは空です。</translation>
    </message>
    <message>
        <source>The stack is %1 of %2 rows high.</source>
        <translation>積み上がりの高さは全%2段中%1段です。</translation>
    </message>
    <message>
        <source>Piece %1, %2, %3 from the top, in column %4 of %5.</source>
        <translation>ピースは上から%1、%2、%3で、全%5列中%4列目にあります。</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3.</source>
        <translation>次: %1、%2、%3。</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>&amp;Easy</source>
        <translation>簡単(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>普通(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>難しい(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Gems</source>
        <translation>宝石(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pyramids</source>
        <translation>ピラミッド(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Round Tiles</source>
        <translation>丸タイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fruits</source>
        <translation>フルーツ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>ボール(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Donuts</source>
        <translation>ドーナツ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Octagons</source>
        <translation>八角形(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Hexagons</source>
        <translation>六角形(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>シンボル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>音量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Game Speed</source>
        <translation>ゲーム速度(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tiles Set</source>
        <translation>タイルセット(&amp;T)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Ani&amp;mations</source>
        <translation>アニメーション(&amp;M)</translation>
    </message>
    <message>
        <source>Show next &amp;piece</source>
        <translation>次のピースを表示(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume unfinished game</source>
        <translation>中断したゲームを再開(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New  </source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>ポーズ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>背景(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>拡大(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>縮小(&amp;S)</translation>
    </message>
    <message>
        <source>High-S&amp;core </source>
        <translation>ハイスコア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>このゲームについて(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>1 段下へ</translation>
    </message>
    <message>
        <source>Start or reset</source>
        <translation>開始またはリセット</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>一時停止または再開</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>サウンドのオン/オフ</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>キー設定(&amp;K)...</translation>
    </message>
    <message>
        <source>Larger window</source>
        <translation>ウィンドウを大きく</translation>
    </message>
    <message>
        <source>Smaller window</source>
        <translation>ウィンドウを小さく</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>オプション メニュー</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>十字キー</translation>
    </message>
    <message>
        <source>left stick</source>
        <translation>左スティック</translation>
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
        <translation>%1 を終了しますか？</translation>
    </message>
    <message>
        <source>Tumblor © 2026 by The Tumblor Team</source>
        <translation>Tumblor © 2026 Tumblor チーム</translation>
    </message>
    <message>
        <source>© 2026 The Tumblor Team</source>
        <translation>© 2026 Tumblor チーム</translation>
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
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>ファイル &quot;%1&quot; を開けません。フォルダーです。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file.</source>
        <translation>ファイル &quot;%1&quot; を開けません。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>画像 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; を開けません。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the game reads JPEG, PNG, WebP, GIF and bitmap pictures</source>
        <translation>画像 %1 を読み込めません: このゲームが読み込めるのは JPEG、PNG、WebP、GIF、ビットマップの画像です</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>JPEG 画像ではありません</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>PNG 画像ではありません</translation>
    </message>
    <message>
        <source>it is not a WebP picture</source>
        <translation>WebP 画像ではありません</translation>
    </message>
    <message>
        <source>it is not a GIF picture</source>
        <translation>GIF 画像ではありません</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap</source>
        <translation>Windows ビットマップではありません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>at %1 x %2 pixels it is too large</source>
        <translation>%1 x %2 ピクセルは大きすぎます</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>The game kept from last time cannot be resumed. %1 It is set aside as %2.</source>
        <translation>前回保存したゲームを再開できません。%1 %2 として別に保管しました。</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Game Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>名無し</translation>
    </message>
    <message>
        <source>Press %1 to Start</source>
        <translation>%1で開始</translation>
    </message>
    <message>
        <source>Press %1 to Resume</source>
        <translation>%1で再開</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>ヘルプファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>ヘルプファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The help file %1 is damaged: it is not a help page. Installing the game again mends it.</source>
        <translation>ヘルプファイル %1 は壊れています: ヘルプページではありません。ゲームを再インストールすると直ります。</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The kept game %1 cannot be read.</source>
        <translation>保存したゲーム %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The kept game %1 is cut short.</source>
        <translation>保存したゲーム %1 は途中で切れています。</translation>
    </message>
    <message>
        <source>The kept game %1 holds a game that cannot be: %2.</source>
        <translation>保存したゲーム %1 はありえないゲームです: %2。</translation>
    </message>
    <message>
        <source>The file %1 does not hold a kept game.</source>
        <translation>ファイル %1 は保存したゲームではありません。</translation>
    </message>
    <message>
        <source>a value is not a number</source>
        <translation>数値でない値があります</translation>
    </message>
    <message>
        <source>The kept game %1 comes from a newer version of Tumblor.</source>
        <translation>保存したゲーム %1 は新しいバージョンの Tumblor のものです。</translation>
    </message>
    <message>
        <source>its version is unknown</source>
        <translation>バージョンが不明です</translation>
    </message>
    <message>
        <source>the well is not %1 columns wide and %2 rows high</source>
        <translation>フィールドが幅 %1 列、高さ %2 段ではありません</translation>
    </message>
    <message>
        <source>a colour is unknown</source>
        <translation>不明な色があります</translation>
    </message>
    <message>
        <source>the falling piece is outside the well or on a tile</source>
        <translation>落ちているピースがフィールドの外かタイルの上にあります</translation>
    </message>
    <message>
        <source>a tile stands in the top row</source>
        <translation>一番上の段にタイルがあります</translation>
    </message>
    <message>
        <source>a tile floats above an empty cell</source>
        <translation>空きマスの上にタイルが浮いています</translation>
    </message>
    <message>
        <source>three tiles of one colour stand in a line</source>
        <translation>同じ色のタイルが3つ並んでいます</translation>
    </message>
    <message>
        <source>a count is out of its range</source>
        <translation>カウンターが範囲外です</translation>
    </message>
    <message>
        <source>the pace is not one the game can have</source>
        <translation>ゲームではありえない速さです</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>&amp;Change key</source>
        <translation>キーを変更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>既定に戻す(&amp;D)</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Choose another key, or give %2 another key first.</source>
        <translation>%1 はすでに「%2」のキーです。別のキーを選ぶか、先に「%2」に別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every command has its first keys again.</source>
        <translation>すべてのコマンドのキーを最初の設定に戻しました。</translation>
    </message>
    <message>
        <source>Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.</source>
        <translation>コマンドを選んで新しいキーを押してください。矢印キー、%1、%2 を割り当てるときは、先に %2 を押してください。</translation>
    </message>
    <message>
        <source>Press the new key for %1. %2 keeps its keys.</source>
        <translation>「%1」の新しいキーを押してください。%2 で今のキーのままにします。</translation>
    </message>
    <message>
        <source>%1 is the key of %2, which keeps it. Choose another key.</source>
        <translation>%1 は「%2」専用のキーです。別のキーを選んでください。</translation>
    </message>
</context>
<context>
    <name>TGuideForm1</name>
    <message>
        <source>About...</source>
        <translation>このゲームについて...</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>drop piece</source>
        <translation>ピースを落とす</translation>
    </message>
    <message>
        <source>step down</source>
        <translation>1段下げる</translation>
    </message>
    <message>
        <source>rotate piece</source>
        <translation>ピースを回転</translation>
    </message>
    <message>
        <source>Start/Reset</source>
        <translation>開始/リセット</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>ポーズ/再開</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <translation>サウンド切替</translation>
    </message>
    <message>
        <source>options menu</source>
        <translation>メニューを開く</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>表示サイズ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>email to: %1</source>
        <translation>メール: %1</translation>
    </message>
    <message>
        <source>Visit: %1</source>
        <translation>サイト: %1</translation>
    </message>
    <message>
        <source>move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>step</source>
        <translation>1 段</translation>
    </message>
    <message>
        <source>start/pause</source>
        <translation>開始/一時停止</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>コントローラー %1</translation>
    </message>
    <message>
        <source>An unfinished game waits for the next start.</source>
        <translation>中断したゲームは次の起動時に再開できます。</translation>
    </message>
</context>
<context>
    <name>THiScoreForm1</name>
    <message>
        <source>High-Score</source>
        <translation>ハイスコア</translation>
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
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>1st: %1</source>
        <translation>1位: %1</translation>
    </message>
    <message>
        <source>2nd: %1</source>
        <translation>2位: %1</translation>
    </message>
    <message>
        <source>3rd: %1</source>
        <translation>3位: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>レベル: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>ライン: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>このゲームについて...</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>ゲームを一時停止</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>ゲームを開始</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>落とす</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>オプションメニュー</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>オプションメニュー</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Lines %1</source>
        <translation>ライン %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>Open Background Image (144x288 pixels)</source>
        <translation>背景画像を開く (144x288 ピクセル)</translation>
    </message>
    <message>
        <source>Start/Reset Game</source>
        <translation>ゲームを開始/リセット</translation>
    </message>
    <message>
        <source>Pause/Resume Game</source>
        <translation>ゲームを一時停止/再開</translation>
    </message>
    <message>
        <source>Rotate Piece</source>
        <translation>ピースを回転</translation>
    </message>
    <message>
        <source>Move Piece Left</source>
        <translation>ピースを左へ移動</translation>
    </message>
    <message>
        <source>Move Piece Right</source>
        <translation>ピースを右へ移動</translation>
    </message>
    <message>
        <source>Drop Piece</source>
        <translation>ピースを落とす</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Game Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>ウィンドウを移動</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Excellent! 1st Classified</source>
        <translation>すばらしい！第1位</translation>
    </message>
    <message>
        <source>Bravo! 2nd Classified</source>
        <translation>お見事！第2位</translation>
    </message>
    <message>
        <source>Good! 3rd Classified</source>
        <translation>よくできました！第3位</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Game</source>
        <translation>ゲームをリセット</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>新しいゲームを開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>ゲームを再開</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>ゲームを一時停止</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>名前を入力してください:</translation>
    </message>
    <message>
        <source>Next piece</source>
        <translation>次のピース</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>Engraved above the score counter, in capitals where the language has them</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Engraved above the level counter, in capitals where the language has them; room for about six letters</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>LINES</source>
        <extracomment>Engraved above the lines counter: the lines cleared, in capitals where the language has them; room for about six letters</extracomment>
        <translation>ライン</translation>
    </message>
    <message>
        <source>All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows or OS/2 Bitmaps (*.bmp)|*.bmp</source>
        <translation>サポートされているすべてのファイル|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|Windows または OS/2 ビットマップ (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>The background picture kept in %1 is not shown. %2</source>
        <translation>%1 に保存されている背景画像は表示されません。%2</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>Si&amp;ze</source>
        <translation>サイズ(&amp;Z)</translation>
    </message>
</context>
</TS>
