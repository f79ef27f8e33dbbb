<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>ふせたパネル</source>
        <translation>Face-down panel</translation>
    </message>
    <message>
        <source>なにもない</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>金貨</source>
        <translation>Gold coin</translation>
    </message>
    <message>
        <source>モンスター</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>イベント</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>お宝</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <source>ピモ、立っている</source>
        <translation>Pimo, standing</translation>
    </message>
    <message>
        <source>ピモ、頭の後ろで手を組んでにっこり</source>
        <translation>Pimo, hands behind his head, grinning</translation>
    </message>
    <message>
        <source>ピモ、あごに手を当てて首をかしげる</source>
        <translation>Pimo, hand on his chin, puzzled</translation>
    </message>
    <message>
        <source>ピモ、両手を上げて大喜び</source>
        <translation>Pimo, both arms up, cheering</translation>
    </message>
    <message>
        <source>ピモ、背を向けて帰っていく</source>
        <translation>Pimo, walking away</translation>
    </message>
    <message>
        <source>ピモ、ナイフを構える</source>
        <translation>Pimo, on guard with his knife</translation>
    </message>
    <message>
        <source>ピモ、腕を振り上げて叫ぶ</source>
        <translation>Pimo, arm raised, shouting</translation>
    </message>
    <message>
        <source>ピモ、ナイフを振り下ろす</source>
        <translation>Pimo, striking with his knife</translation>
    </message>
    <message>
        <source>ピモ、目をつぶって痛がる</source>
        <translation>Pimo, wincing</translation>
    </message>
    <message>
        <source>ピモ、座っておにぎりを食べる</source>
        <translation>Pimo, sitting, eating a rice ball</translation>
    </message>
    <message>
        <source>ピモ、座ってコップで飲む</source>
        <translation>Pimo, sitting, drinking from a cup</translation>
    </message>
    <message>
        <source>青いスライム</source>
        <translation>Blue slime</translation>
    </message>
    <message>
        <source>毛むくじゃらの獣</source>
        <translation>Shaggy beast</translation>
    </message>
    <message>
        <source>赤いドラゴン</source>
        <translation>Red dragon</translation>
    </message>
    <message>
        <source>かまえている</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>おそいかかる</source>
        <translation>attacking</translation>
    </message>
    <message>
        <source>やられた</source>
        <translation>hit</translation>
    </message>
    <message>
        <source>お宝の箱、金貨と宝石がいっぱい</source>
        <translation>Treasure chest full of gold and jewels</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>A monster and what it does, as in 青いスライム、かまえている.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>イージー</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ノーマル</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ハード</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>モンスターが現れた</source>
        <translation>A monster appears!</translation>
    </message>
    <message>
        <source>モンスターの攻撃</source>
        <translation>The monster attacks!</translation>
    </message>
    <message>
        <source>ピモは身をかわした</source>
        <translation>Pimo dodges!</translation>
    </message>
    <message>
        <source>ピモは%1のダメージを受けた</source>
        <translation>Pimo takes %1 damage.</translation>
    </message>
    <message>
        <source>ピモの攻撃</source>
        <translation>Pimo strikes!</translation>
    </message>
    <message>
        <source>モンスターにダメージを与えた</source>
        <translation>Pimo hits the monster!</translation>
    </message>
    <message>
        <source>ピモは逃げ出した</source>
        <translation>Pimo runs away!</translation>
    </message>
    <message>
        <source>モンスターを倒した</source>
        <translation>Pimo beats the monster!</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>マタタビをひろった</source>
        <translation>Pimo found some catnip.</translation>
    </message>
    <message>
        <source>『ニャニャー！』</source>
        <translation>&quot;Meow meow!&quot;</translation>
    </message>
    <message>
        <source>センサーの探知範囲が広くなった</source>
        <translation>The sensor reaches farther now.</translation>
    </message>
    <message>
        <source>ピモ「あいて！」</source>
        <translation>Pimo: &quot;Ouch!&quot;</translation>
    </message>
    <message>
        <source>こけた拍子にヘルメットをぶつけた</source>
        <translation>He tripped and bumped his helmet.</translation>
    </message>
    <message>
        <source>センサーの探知範囲が狭くなった</source>
        <translation>The sensor&apos;s reach got shorter.</translation>
    </message>
    <message>
        <source>ピモ「わっ！地震だ！！」</source>
        <translation>Pimo: &quot;Whoa! An earthquake!!&quot;</translation>
    </message>
    <message>
        <source>地震で洞窟があちこち壊れた</source>
        <translation>The quake shook the whole cave.</translation>
    </message>
    <message>
        <source>今まで探索した範囲が元に戻ってしまった</source>
        <translation>Every turned panel is face down again.</translation>
    </message>
    <message>
        <source>どこからか光が差し込んだ</source>
        <translation>Light shines in from somewhere.</translation>
    </message>
    <message>
        <source>ピモ「金貨がたくさん落ちてるぞ！」</source>
        <translation>Pimo: &quot;Lots of gold coins here!&quot;</translation>
    </message>
    <message>
        <source>金貨を%1枚手に入れた</source>
        <translation>Found %1 gold coins.</translation>
    </message>
    <message>
        <source>ピモ「うわっ！」</source>
        <translation>Pimo: &quot;Yikes!&quot;</translation>
    </message>
    <message>
        <source>トラップにひっかかった</source>
        <translation>Pimo fell into a trap.</translation>
    </message>
    <message>
        <source>体力が半分になってしまった</source>
        <translation>Pimo lost half his HP.</translation>
    </message>
    <message>
        <source>『お宝は洞窟の上のほうにありそうだニャ！』</source>
        <translation>&quot;Treasure&apos;s near the top, meow!&quot;</translation>
    </message>
    <message>
        <source>『お宝は洞窟のまん中にありそうだニャ！』</source>
        <translation>&quot;Treasure&apos;s in the middle, meow!&quot;</translation>
    </message>
    <message>
        <source>『お宝は洞窟の下のほうにありそうだニャ！』</source>
        <translation>&quot;Treasure&apos;s near the bottom, meow!&quot;</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>ピモ「いっただきまーす！・・モグモグ」</source>
        <translation>Pimo: &quot;Time to eat! Munch, munch...&quot;</translation>
    </message>
    <message>
        <source>ちょっと元気が出た</source>
        <translation>Pimo feels a little better.</translation>
    </message>
    <message>
        <source>ピモ「ゴクゴク・・うーん、すっぱい！」</source>
        <translation>Pimo: &quot;Gulp, gulp... Ooh, sour!&quot;</translation>
    </message>
    <message>
        <source>力が強くなった</source>
        <translation>Pimo got stronger.</translation>
    </message>
    <message>
        <source>ピモ「ゴクゴク・・うーん、あまい！」</source>
        <translation>Pimo: &quot;Gulp, gulp... Mmm, sweet!&quot;</translation>
    </message>
    <message>
        <source>体が丈夫になった</source>
        <translation>Pimo got tougher.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Nomal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>ピモ「どこから探そうかな？」</source>
        <translation>Pimo: &quot;Where should I look first?&quot;</translation>
    </message>
</context>
<context>
    <name>Sensor</name>
    <message>
        <source>『かすかに、お宝のニオイがするニャー』</source>
        <translation>&quot;A faint whiff of treasure, meow...&quot;</translation>
    </message>
    <message>
        <source>『ちょっと、お宝のニオイがするニャー』</source>
        <translation>&quot;I can smell treasure, meow!&quot;</translation>
    </message>
    <message>
        <source>『すごく、お宝のニオイがするニャー』</source>
        <translation>&quot;A strong smell of treasure, meow!!&quot;</translation>
    </message>
    <message>
        <source>ピモ「反応なし・・この近くには埋まってないみたいだな」</source>
        <translation>Pimo: &quot;Nothing... It isn&apos;t around here.&quot;</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <source>ピモ「何か落ちてるぞ・・金貨だ！」</source>
        <translation>Pimo: &quot;Something&apos;s here... a gold coin!&quot;</translation>
    </message>
    <message>
        <source>金貨を見つけた！</source>
        <translation>Found a gold coin!</translation>
    </message>
    <message>
        <source>『お宝発見ニャー』</source>
        <translation>&quot;Treasure found, meow!&quot;</translation>
    </message>
    <message>
        <source>ピモ「やったー！」</source>
        <translation>Pimo: &quot;Hooray!&quot;</translation>
    </message>
    <message>
        <source>ピモ「もうヘトヘト・・今日は帰ろう」</source>
        <translation>Pimo: &quot;I&apos;m worn out... Time to go home.&quot;</translation>
    </message>
    <message>
        <source>トレジャーハントは失敗した</source>
        <translation>The treasure hunt failed.</translation>
    </message>
</context>
<context>
    <name>dovik::HowToPlay</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>目的</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>ピモと一緒に洞窟のお宝を探そう。洞窟には%1×%2枚のパネルがふせてある。パネルをクリックするとめくれる。キーボードなら矢印キーで選んで、SpaceかEnterでめくる。</source>
        <translation>Help Pimo find the treasure in the cave. The cave is %1 × %2 face-down panels. Click a panel to turn it over. With the keyboard, pick a panel with the arrow keys and press Space or Enter.</translation>
    </message>
    <message>
        <source>お宝を見つけたら勝ち。戦いで体力が%1より少なくなったら負け。はじめは体力%2、攻撃Lev %3、防御Lev %3。</source>
        <translation>Find the treasure and you win. If a battle leaves Pimo with less than %1 HP, you lose. Pimo starts with %2 HP, attack level %3 and defense level %3.</translation>
    </message>
    <message>
        <source>パネル</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>まだめくっていないパネル。</source>
        <translation>A panel not turned yet.</translation>
    </message>
    <message>
        <source>何もない。</source>
        <translation>Nothing here.</translation>
    </message>
    <message>
        <source>金貨が%1枚。</source>
        <translation>+%1 gold coin.</translation>
    </message>
    <message>
        <source>アイテム。何が出るかはめくってのお楽しみ。</source>
        <translation>An item. Which one? Turn it and see.</translation>
    </message>
    <message>
        <source>イベントが起こる。</source>
        <translation>Something happens.</translation>
    </message>
    <message>
        <source>モンスターが出て、戦いになる。</source>
        <translation>A monster! Pimo fights it.</translation>
    </message>
    <message>
        <source>お宝。見つけたら勝ち！</source>
        <translation>The treasure. Find it and you win!</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>アイテムのパネルをめくると、次のどれかが同じ確率で出る。</source>
        <translation>An item panel gives one of these, each just as likely:</translation>
    </message>
    <message>
        <source>おにぎり：体力が%1増える。上限はない。</source>
        <translation>Rice ball: +%1 HP, with no upper limit.</translation>
    </message>
    <message>
        <source>すっぱいジュース：攻撃Levが%1上がる（最高%2）。</source>
        <translation>Sour drink: attack level +%1 (up to %2).</translation>
    </message>
    <message>
        <source>あまいジュース：防御Levが%1上がる（最高%2）。</source>
        <translation>Sweet drink: defense level +%1 (up to %2).</translation>
    </message>
    <message>
        <source>イベント</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>イベントのパネルをめくると、次のどれかが同じ確率で起こる。</source>
        <translation>An event panel sets off one of these, each just as likely:</translation>
    </message>
    <message>
        <source>マタタビ：センサーが%1周まで探すようになる。</source>
        <translation>Catnip: the sensor searches %1 rings.</translation>
    </message>
    <message>
        <source>転ぶ：センサーが%1周しか探さなくなる。</source>
        <translation>A fall: the sensor searches only %1 ring.</translation>
    </message>
    <message>
        <source>地震：めくったパネルがすべてふせた状態に戻る。中身はそのまま残る。</source>
        <translation>Earthquake: every turned panel is face down again. What they hold stays, so they can be turned again.</translation>
    </message>
    <message>
        <source>光：ランダムに最大%1枚のパネルが見える。お宝は見えない。見えたパネルの中身はもらえない。</source>
        <translation>Light: up to %1 random panels are shown. The treasure is never shown, and the panels shown give nothing.</translation>
    </message>
    <message>
        <source>金貨の山：金貨が%1枚増える。</source>
        <translation>Coin shower: +%1 gold coins.</translation>
    </message>
    <message>
        <source>トラップ：体力が半分になる。</source>
        <translation>Trap: Pimo loses half his HP.</translation>
    </message>
    <message>
        <source>マタタビのヒント：お宝が上（%1〜%2段目）、まん中（%3〜%4段目）、下（%5〜%6段目）のどこにあるか教えてくれる。</source>
        <translation>Catnip hint: tells whether the treasure is in the top rows (%1 to %2), the middle rows (%3 to %4) or the bottom rows (%5 to %6).</translation>
    </message>
    <message>
        <source>モンスターと戦い</source>
        <translation>Monsters and battles</translation>
    </message>
    <message>
        <source>モンスターのパネルをめくると戦いになる。戦いは自動で進む。毎回モンスターが先に攻撃し、次にピモが攻撃する。ピモはモンスターの攻撃を%1回に一度かわす。</source>
        <translation>A monster panel starts a battle that plays itself out. In each round the monster strikes first, then Pimo. Pimo dodges one attack in %1.</translation>
    </message>
    <message>
        <source>ピモの攻撃は必ず当たる。下の回数だけ攻撃するとモンスターを倒せる。体力が%1より少なくなると、ピモは逃げ出してゲームオーバー。</source>
        <translation>Pimo&apos;s blows always hit, and the monster is beaten after the number of blows below. If Pimo has less than %1 HP left, he runs away and the game is over.</translation>
    </message>
    <message>
        <source>スライム</source>
        <translation>Slime</translation>
    </message>
    <message>
        <source>獣</source>
        <translation>Beast</translation>
    </message>
    <message>
        <source>ドラゴン</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>倒すのに必要な攻撃の回数：</source>
        <translation>Blows needed to beat a monster:</translation>
    </message>
    <message>
        <source>モンスター</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>攻撃Lev %1</source>
        <translation>Attack %1</translation>
    </message>
    <message>
        <source>防御Lev %1</source>
        <translation>Defense %1</translation>
    </message>
    <message>
        <source>お宝センサー</source>
        <translation>Treasure sensor</translation>
    </message>
    <message>
        <source>ふつうのターンのあと、センサーがめくったパネルのまわりのお宝のニオイをかぐ。まわりは%1周あり、はじめは内側の%2周を探す。</source>
        <translation>After each turn, the sensor sniffs for treasure in the rings of panels around the one just turned. There are %1 rings; at the start it searches the inner %2.</translation>
    </message>
    <message>
        <source>すぐまわりの%1枚（%2周目）：「すごく」ニオイがする。</source>
        <translation>The %1 panels right around it (ring %2): a strong smell.</translation>
    </message>
    <message>
        <source>その外の%1枚（%2周目）：「ちょっと」ニオイがする。</source>
        <translation>The %1 panels beyond those (ring %2): some smell.</translation>
    </message>
    <message>
        <source>いちばん外の%1枚（%2周目）：「かすかに」ニオイがする。マタタビのあとだけ探す。</source>
        <translation>The outer %1 panels (ring %2): a faint smell. Searched only after catnip.</translation>
    </message>
    <message>
        <source>どこにもなければ「反応なし」。</source>
        <translation>If the treasure is in none of them: no reaction.</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>スコアはターンごとにそのときの数字から計算しなおす。</source>
        <translation>After each turn the score is worked out again from Pimo&apos;s figures:</translation>
    </message>
    <message>
        <source>＋ 倒したモンスターの数 × %1</source>
        <translation>+ monsters beaten × %1</translation>
    </message>
    <message>
        <source>− めくったパネルの数 × %1</source>
        <translation>− panels turned × %1</translation>
    </message>
    <message>
        <source>＋ 見つけた金貨の数 × %1</source>
        <translation>+ gold coins found × %1</translation>
    </message>
    <message>
        <source>＋ 体力 × %1</source>
        <translation>+ HP × %1</translation>
    </message>
    <message>
        <source>＋ 攻撃Lev × %1</source>
        <translation>+ attack level × %1</translation>
    </message>
    <message>
        <source>＋ 防御Lev × %1</source>
        <translation>+ defense level × %1</translation>
    </message>
    <message>
        <source>洞窟のレベル</source>
        <translation>Cave levels</translation>
    </message>
    <message>
        <source>Gameメニューの「Level」で選ぶ。選ぶとすぐ新しいゲームになる。レベルごとのパネルの数：</source>
        <translation>Choose one under Level in the Game menu; a new game starts at once. The panels of each level:</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>レベルごとに、いちばん高いスコアとその人の名前を記録する。お宝を見つけたときのスコアが記録をこえたら、名前を聞かれる。記録はGameメニューの「High Score」で見られる。RESETを押すと全部消える。</source>
        <translation>Each level keeps its best score and the player&apos;s name. Find the treasure with a score above the record and you are asked for your name. See the records under High Score in the Game menu; RESET clears them all.</translation>
    </message>
    <message>
        <source>モンスターの攻撃が当たるたびに減る体力：</source>
        <translation>HP lost each time a monster hits:</translation>
    </message>
</context>
<context>
    <name>dovik::MainWindow</name>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>洞窟のレベル</source>
        <translation>Cave level</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>めくったパネル</source>
        <translation>Panels turned</translation>
    </message>
    <message>
        <source>攻撃Lev</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>見つけた金貨</source>
        <translation>Coins found</translation>
    </message>
    <message>
        <source>防御Lev</source>
        <translation>Defense</translation>
    </message>
    <message>
        <source>洞窟</source>
        <translation>Cave</translation>
    </message>
    <message>
        <source>Game(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>New Game(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Level(&amp;L)</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>High Score(&amp;H)</source>
        <translation>&amp;High Score</translation>
    </message>
    <message>
        <source>Sound(&amp;S)</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)</source>
        <translation>&amp;How to play</translation>
    </message>
    <message>
        <source>ハイスコアを読み込めませんでした。</source>
        <translation>Could not read the high scores.</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ハイスコアを保存できませんでした。</source>
        <translation>Could not save the high scores.</translation>
    </message>
    <message>
        <source>新しいゲーム、洞窟のレベルは%1。%2</source>
        <extracomment>Said when a new game starts: its level, then its opening log line.</extracomment>
        <translation>New game, cave level %1. %2</translation>
    </message>
    <message>
        <source>お宝を見つけた！スコアは%1。F5キーで新しいゲームを始めます。</source>
        <translation>Treasure found! Score %1. Press F5 for a new game.</translation>
    </message>
    <message>
        <source>ゲームオーバー。スコアは%1。F5キーで新しいゲームを始めます。</source>
        <translation>Game over. Score %1. Press F5 for a new game.</translation>
    </message>
    <message>
        <source>洞窟番号：%1</source>
        <translation>Cave number: %1</translation>
    </message>
</context>
<context>
    <name>dovik::Narration</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A figure as read out, as in スコア 190.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>dovik::NewRecordDialog</name>
    <message>
        <source>%1のハイスコアです</source>
        <translation>New high score on %1!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>名前:</source>
        <translation>Hero:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1のハイスコアです。スコアは%2。</source>
        <extracomment>The level line as a screen reader says it, with the score.</extracomment>
        <translation>New high score on %1! Score %2.</translation>
    </message>
</context>
<context>
    <name>dovik::RecordTableDialog</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Easy:</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Nomal:</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard:</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>High Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>ハイスコアをリセットできませんでした。</source>
        <translation>Could not reset the high scores.</translation>
    </message>
</context>
</TS>
