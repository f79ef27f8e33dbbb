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
        <translation>Empty</translation>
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
        <translation>A monster appeared!</translation>
    </message>
    <message>
        <source>モンスターの攻撃</source>
        <translation>The monster attacked!</translation>
    </message>
    <message>
        <source>ピモは身をかわした</source>
        <translation>Pimo dodged!</translation>
    </message>
    <message>
        <source>ピモは%1のダメージを受けた</source>
        <translation>Pimo lost %1 HP.</translation>
    </message>
    <message>
        <source>ピモの攻撃</source>
        <translation>Pimo struck!</translation>
    </message>
    <message>
        <source>モンスターにダメージを与えた</source>
        <translation>Pimo hit the monster!</translation>
    </message>
    <message>
        <source>ピモは逃げ出した</source>
        <translation>Pimo ran away!</translation>
    </message>
    <message>
        <source>モンスターを倒した</source>
        <translation>Pimo beat the monster!</translation>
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
        <translation>Sensor: &quot;Meow meow!&quot;</translation>
    </message>
    <message>
        <source>センサーの探知範囲が広くなった</source>
        <translation>The sensor&apos;s range widened.</translation>
    </message>
    <message>
        <source>ピモ「あいて！」</source>
        <translation>Pimo: &quot;Ouch!&quot;</translation>
    </message>
    <message>
        <source>こけた拍子にヘルメットをぶつけた</source>
        <translation>Pimo tripped and bumped his helmet.</translation>
    </message>
    <message>
        <source>センサーの探知範囲が狭くなった</source>
        <translation>The sensor&apos;s range narrowed.</translation>
    </message>
    <message>
        <source>ピモ「わっ！地震だ！！」</source>
        <translation>Pimo: &quot;Whoa! An earthquake!!&quot;</translation>
    </message>
    <message>
        <source>地震で洞窟があちこち壊れた</source>
        <translation>The quake brought rock down all over the cave.</translation>
    </message>
    <message>
        <source>今まで探索した範囲が元に戻ってしまった</source>
        <translation>Every panel Pimo had turned was face down again.</translation>
    </message>
    <message>
        <source>どこからか光が差し込んだ</source>
        <translation>Light shone in from somewhere.</translation>
    </message>
    <message>
        <source>ピモ「金貨がたくさん落ちてるぞ！」</source>
        <translation>Pimo: &quot;Lots of gold coins lying here!&quot;</translation>
    </message>
    <message>
        <source>金貨を%1枚手に入れた</source>
        <translation>Pimo picked up %1 gold coins.</translation>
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
        <translation>Sensor: &quot;Treasure&apos;s near the top, meow!&quot;</translation>
    </message>
    <message>
        <source>『お宝は洞窟のまん中にありそうだニャ！』</source>
        <translation>Sensor: &quot;Treasure&apos;s in the middle, meow!&quot;</translation>
    </message>
    <message>
        <source>『お宝は洞窟の下のほうにありそうだニャ！』</source>
        <translation>Sensor: &quot;Treasure&apos;s near the bottom, meow!&quot;</translation>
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
        <translation>Pimo felt a little better.</translation>
    </message>
    <message>
        <source>ピモ「ゴクゴク・・うーん、すっぱい！」</source>
        <translation>Pimo: &quot;Gulp, gulp... Ooh, sour!&quot;</translation>
    </message>
    <message>
        <source>力が強くなった</source>
        <translation>Pimo grew stronger.</translation>
    </message>
    <message>
        <source>ピモ「ゴクゴク・・うーん、あまい！」</source>
        <translation>Pimo: &quot;Gulp, gulp... Mmm, sweet!&quot;</translation>
    </message>
    <message>
        <source>体が丈夫になった</source>
        <translation>Pimo grew tougher.</translation>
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
        <translation>Sensor: &quot;A faint smell of treasure, meow.&quot;</translation>
    </message>
    <message>
        <source>『ちょっと、お宝のニオイがするニャー』</source>
        <translation>Sensor: &quot;A clear smell of treasure, meow!&quot;</translation>
    </message>
    <message>
        <source>『すごく、お宝のニオイがするニャー』</source>
        <translation>Sensor: &quot;A strong smell of treasure, meow!!&quot;</translation>
    </message>
    <message>
        <source>ピモ「反応なし・・この近くには埋まってないみたいだな」</source>
        <translation>Pimo: &quot;No reaction... Not close by, it seems.&quot;</translation>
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
        <translation>Pimo found a gold coin!</translation>
    </message>
    <message>
        <source>『お宝発見ニャー』</source>
        <translation>Sensor: &quot;Treasure found, meow!&quot;</translation>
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
        <translation>Pimo&apos;s treasure hunt failed.</translation>
    </message>
</context>
<context>
    <name>dovik::HowToPlay</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>目的</source>
        <translation>Goal</translation>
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
        <source>金貨が%1枚。</source>
        <translation>%1 gold coin.</translation>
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
        <translation>A monster: Pimo fights it.</translation>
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
        <source>マタタビのヒント：お宝が上（%1〜%2段目）、まん中（%3〜%4段目）、下（%5〜%6段目）のどこにあるか教えてくれる。</source>
        <translation>Catnip hint: tells whether the treasure is in the top rows (%1 to %2), the middle rows (%3 to %4) or the bottom rows (%5 to %6).</translation>
    </message>
    <message>
        <source>モンスターと戦い</source>
        <translation>Monsters and battles</translation>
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
        <translation>Attack level %1</translation>
    </message>
    <message>
        <source>防御Lev %1</source>
        <translation>Defense level %1</translation>
    </message>
    <message>
        <source>お宝センサー</source>
        <translation>Treasure sensor</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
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
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>レベルごとに、いちばん高いスコアとその人の名前を記録する。お宝を見つけたときのスコアが記録をこえたら、名前を聞かれる。記録はGameメニューの「High Score」で見られる。RESETを押すと全部消える。</source>
        <translation>Each level keeps its best score and the player&apos;s name. Find the treasure with a score above the record and you are asked for your name. Game ▸ High Score shows the records; Reset clears them all.</translation>
    </message>
    <message>
        <source>モンスターの攻撃が当たるたびに減る体力：</source>
        <translation>HP lost each time a monster hits:</translation>
    </message>
    <message>
        <source>パネルを選ぶ枠を動かす。</source>
        <translation>Move the frame over the panels.</translation>
    </message>
    <message>
        <source>枠を行のいちばん左・右へ。</source>
        <translation>Move the frame to the first or last panel of its row.</translation>
    </message>
    <message>
        <source>枠をいちばん上・下の行へ。</source>
        <translation>Move the frame to the top or bottom row.</translation>
    </message>
    <message>
        <source>枠のパネルをめくる。</source>
        <translation>Turn the panel under the frame.</translation>
    </message>
    <message>
        <source>新しいゲーム。</source>
        <translation>Start a new game.</translation>
    </message>
    <message>
        <source>この「遊び方」を開く。</source>
        <translation>Open this How to Play window.</translation>
    </message>
    <message>
        <source>いまのスコア。</source>
        <translation>The score so far.</translation>
    </message>
    <message>
        <source>このゲームの洞窟のレベル。</source>
        <translation>The cave level of this game.</translation>
    </message>
    <message>
        <source>ピモの体力。戦いで%1未満になると負け。</source>
        <translation>Pimo&apos;s HP. If a battle leaves him with less than %1, you lose.</translation>
    </message>
    <message>
        <source>このゲームでめくったパネルの数。</source>
        <translation>How many panels Pimo has turned this game.</translation>
    </message>
    <message>
        <source>攻撃Lev（%1〜%2）。高いほど少ない攻撃でモンスターを倒せる。</source>
        <translation>Pimo&apos;s attack level (%1 to %2). The higher it is, the fewer blows a monster takes.</translation>
    </message>
    <message>
        <source>見つけた金貨の数。</source>
        <translation>How many gold coins Pimo has found.</translation>
    </message>
    <message>
        <source>防御Lev（%1〜%2）。高いほどモンスターの攻撃で減る体力が少ない。</source>
        <translation>Pimo&apos;s defense level (%1 to %2). The higher it is, the less HP a monster&apos;s hit takes.</translation>
    </message>
    <message>
        <source>ピモといっしょに洞窟のお宝を探そう。洞窟には%1×%2枚のパネルがふせてある。パネルをクリックするとめくれる。</source>
        <translation>Help Pimo find the treasure in the cave. The cave is %1 × %2 face-down panels. Click a panel to turn it over.</translation>
    </message>
    <message>
        <source>お宝を見つけたら勝ち。戦いで体力が%1未満になったら負け。はじめは体力%2、攻撃Lev %3、防御Lev %3。</source>
        <translation>Find the treasure and you win. If a battle leaves Pimo with less than %1 HP, you lose. Pimo starts with %2 HP, attack level %3 and defense level %3.</translation>
    </message>
    <message>
        <source>画面とキー</source>
        <translation>Screen and keys</translation>
    </message>
    <message>
        <source>マウスがなくても、キーボードだけで遊べる：</source>
        <translation>The whole game also plays from the keyboard:</translation>
    </message>
    <message>
        <source>何も起こらない。パネルの多くはこれ。</source>
        <translation>Nothing happens. Most panels are empty.</translation>
    </message>
    <message>
        <source>マタタビ：センサーが%1周まで探すようになる。転ぶか、新しいゲームになるまで続く。</source>
        <translation>Catnip: the sensor searches %1 rings, until Pimo falls or a new game starts.</translation>
    </message>
    <message>
        <source>転ぶ：センサーが%1周しか探さなくなる。マタタビでまた広がるか、新しいゲームになるまで続く。</source>
        <translation>A fall: the sensor searches only %1 ring, until catnip widens it again or a new game starts.</translation>
    </message>
    <message>
        <source>トラップ：体力が半分になる（端数は切り捨て）。トラップだけで負けになることはない。</source>
        <translation>Trap: Pimo loses half his HP, rounded down to a whole number. A trap alone never ends the game.</translation>
    </message>
    <message>
        <source>モンスターのパネルをめくると戦いになる。戦いは自動で進む。毎回モンスターが先に攻撃し、次にピモが攻撃する。モンスターは倒されるまで毎回攻撃してくる。ピモがその攻撃をかわせるかは運しだいで、確率は%1回に一度。</source>
        <translation>A monster panel starts a battle that plays itself out. In each round the monster attacks first, then Pimo. The monster attacks in every round until it is beaten. Whether Pimo dodges an attack is down to luck: the chance is one in %1.</translation>
    </message>
    <message>
        <source>ピモの攻撃は必ず当たる。下の回数だけ攻撃するとモンスターを倒せる。体力が%1未満になると、ピモは逃げ出してゲームオーバー。</source>
        <translation>Pimo&apos;s blows always hit, and a monster is beaten after the number of blows below. If Pimo&apos;s HP falls below %1, he runs away and the game is over.</translation>
    </message>
    <message>
        <source>ゲームが終わらなかったターンのあと、センサーがめくったパネルのまわりのお宝のニオイをかぐ。まわりは%1周あり、はじめは内側の%2周を探す。見つけたら、メッセージでこう言う。</source>
        <translation>After each turn that does not end the game, the sensor sniffs for treasure in the rings of panels around the one just turned. There are %1 rings; at the start it searches the inner %2. The log shows what it finds:</translation>
    </message>
    <message>
        <source>すぐまわりの%1枚（%2周目）にあれば：%3</source>
        <translation>In the %1 panels right around it (ring %2): %3</translation>
    </message>
    <message>
        <source>その外の%1枚（%2周目）にあれば：%3</source>
        <translation>In the %1 panels beyond those (ring %2): %3</translation>
    </message>
    <message>
        <source>いちばん外の%1枚（%2周目、マタタビのあとだけ探す）にあれば：%3</source>
        <translation>In the outer %1 panels (ring %2, searched only after catnip): %3</translation>
    </message>
    <message>
        <source>探したどの周にもなければ：%1&#x3000;お宝は、探していないもっと遠くにあるかもしれない。</source>
        <translation>In none of the rings searched: %1 The treasure may still lie farther away, beyond the rings searched.</translation>
    </message>
    <message>
        <source>スコアはターンごとに、そのときの数字から計算しなおす。</source>
        <translation>After each turn the score is worked out again from Pimo&apos;s figures:</translation>
    </message>
    <message>
        <source>お宝を見つけたターンは計算しなおさない。記録になるのは、お宝をめくる前に出ていたスコア。スコアは%1で止まり、それより上がらない。</source>
        <translation>The turn that finds the treasure is the exception: the score stays as it was before that click, and that is the score that counts for the record. The score stops at %1 and goes no higher.</translation>
    </message>
    <message>
        <source>Gameメニューの「Level」で選ぶ。選ぶとすぐ新しいゲームになる。レベルで変わるのは、モンスターとアイテムの数。レベルごとのパネルの数：</source>
        <translation>Choose a level under Game ▸ Level; a new game starts at once. The levels differ in how many monsters and items the cave hides. The panels of each level:</translation>
    </message>
    <message>
        <source>コツ</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>こわいのは戦い。負けるのは戦いのときだけ。攻撃Levと防御Levが低いうちにドラゴンに出会うと、ほとんど勝てない。</source>
        <translation>Battles are the danger: only a battle can end the game. While Pimo&apos;s attack and defense levels are low, a dragon almost always wins.</translation>
    </message>
    <message>
        <source>ピモを支えるのは食べ物と飲み物。おにぎりで体力が%1増え、ジュースで攻撃Levか防御Levが上がると、そのあとの戦いが楽になる。</source>
        <translation>Food and drinks are what keep Pimo going: a rice ball gives him %1 HP, and each drink raises a level, so every battle after it is shorter or costs less HP.</translation>
    </message>
    <message>
        <source>右側の%1つの数字が、いまのピモのようす：</source>
        <translation>The %1 figures on the right show how Pimo is doing:</translation>
    </message>
    <message>
        <source>その下の白い枠がメッセージ。いちばん下の行がいちばん新しい。ピモ「……」はピモのせりふ、『……』はピモのお宝センサーの声。センサーはネコのように鼻がきいて、「ニャー」と鳴く。</source>
        <translation>The white box below them is the log, with the newest line at the bottom. Pimo: &quot;...&quot; is Pimo talking; Sensor: &quot;...&quot; is his treasure sensor, which sniffs like a cat and says &quot;meow&quot;.</translation>
    </message>
    <message>
        <source>たとえば、はじめの体力%1のピモが獣と戦うと、獣の攻撃は%2回、一回に体力%3。一度もかわせなければ体力は%4減って、残りは%5。同じピモがドラゴンと戦うと、%6回 × %7で%8減る。体力が足りないので、ほとんどの場合そこで負けになる。</source>
        <translation>For example, a Pimo just starting out, with %1 HP, fights a beast: the beast attacks %2 times for %3 HP each. If Pimo dodges none, he loses %4 HP and has %5 left. The same Pimo against a dragon faces %6 attacks of %7 HP, %8 in all: he almost always runs away, and the game is over.</translation>
    </message>
    <message>
        <source>「遊び方」やHigh Scoreを閉じる。ターンの途中なら、待たずにターンの終わりまで見せる。</source>
        <translation>Close How to Play or the High Score window. During a turn, skip its waits and show its end at once.</translation>
    </message>
    <message>
        <source>ピモ</source>
        <translation>Pimo</translation>
    </message>
    <message>
        <source>戦いもイベントも、一歩ずつ間をおいて見せる。その速さはGameメニューの「速さ」で「ゆっくり」「ふつう」「はやい」から選べる。ターンの途中で%1キーを押すと、待たずにそのターンの終わりまで見せる。</source>
        <translation>Battles and events are shown a step at a time, with a wait between the steps. Choose their pace under Game ▸ Speed: Slow, Normal or Fast. Press %1 during a turn to skip its waits and see its end at once.</translation>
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
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>ハイスコアを読み込めませんでした。</source>
        <translation>Could not read the high scores.</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Dovik</translation>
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
        <source>%1</source>
        <comment>a Level menu item: the level&apos;s name, with an access key in English</comment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>洞窟番号：%1</source>
        <translation>Cave number: %1</translation>
    </message>
    <message>
        <source>ゆっくり(&amp;S)</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>ふつう(&amp;N)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>はやい(&amp;F)</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>速さ(&amp;P)</source>
        <translation>S&amp;peed</translation>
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
        <translation>Name:</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>ハイスコアをリセットできませんでした。</source>
        <translation>Could not reset the high scores.</translation>
    </message>
    <message>
        <source>Nothing</source>
        <comment>the name of an empty record</comment>
        <translation>—</translation>
    </message>
</context>
</TS>
