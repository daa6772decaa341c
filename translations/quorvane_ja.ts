<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>経過時間：%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - 数字推理ゲーム Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>数字は正しく、位置が違う</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>数字も位置も正しい</translation>
    </message>
    <message>
        <source>none</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>The Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source> The Quorvane</source>
        <translation> Quorvane</translation>
    </message>
    <message>
        <source>Time spent :  0:0:0</source>
        <translation>経過時間：0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>新規ゲームを開始</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新規ゲーム</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新規ゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>お手上げなので降参します</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>降参</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>降参(&amp;G)</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>論理的に推理しましょう</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>_____判定_____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>クリックで判定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>数字だけ正しい</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>位置も正しい</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> ゲームを終了</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>終了(&amp;E) </translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>更新の確認...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>形付きのマーク</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>統計...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>前回のゲームを振り返る...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>今日のゲーム</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>数字トレイ</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>数字トレイを再び表示するか、最前面に表示します</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>残っている答えの候補...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>ハードモード</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>数字も位置も正しい</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>数字は正しく、位置が違う</translation>
    </message>
    <message>
        <source>none</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>マークの順序には意味があります。予想に含まれる答えの数字1つにつきマークが1つ、答えの数字の左からの順に、左に詰めて並びます。予想の数字の順序とは関係ありません。</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : 管理者として実行する必要があります</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Quorvane のデスクトップアイコンを右クリック -&gt; [プロパティ] -&gt; [互換性] タブ -&gt; チェックボックスをオンにして [Windows 95] を選択 -&gt; [特権レベル] の [管理者としてこのプログラムを実行する] をオン -&gt; [適用] -&gt; [すべてのユーザーの設定を変更] をクリック -&gt; すべてのユーザー用の互換性ダイアログが開きます -&gt; その [互換性] タブで同じ操作を繰り返します：チェックボックスをオンにして [Windows 2000] を選択 -&gt; [管理者としてこのプログラムを実行する] をオン -&gt; [適用] -&gt; [すべてのユーザーの設定を変更] をクリック -&gt; [適用] -&gt; [OK] -&gt; [OK]。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : Quorvane の修復</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>クリックして Quorvane を修復してください</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>%1行目で正解</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>10行で見つからず</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>降参</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>プレイ中に終了</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>未完了：プレイ中にプログラムが停止</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>%1の日替わりゲーム（ハードモード）</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>%1の日替わりゲーム</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>ランダムゲーム（ハードモード）</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>ランダムゲーム</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>候補数</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>候補一覧</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>%1行目のヘルプ（OK を押さずに終了）：%2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>正しい位置</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>別の位置</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1（未証明）</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>%1 %2にプレイ</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>このゲームは、振り返りの記録が始まる前にプレイされました。</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>プレイした行はありません。</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>%1行目で正解しました。コーチが自分でプレイすると、この答えは%2行目で見つかります。</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>ゲームは完了しませんでした。答えは%1でした。コーチが自分でプレイすると、%2行目で見つかります。</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>答え（%1）は見つかりませんでした。コーチが自分でプレイすると、%2行目で見つかります。</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - 振り返り</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>ゲームの各行</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>予想</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>この行の入力中に使ったヘルプ</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>候補数
（前）</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>この行の前に残っていた答えの候補の数</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>候補数
（後）</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>この行の後に残った答えの候補の数</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>答えの
候補</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>この予想が答えの候補の1つだったかどうか</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>あなたの予想で
残る候補</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>あなたの予想で残る答えの候補の数（平均）</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>あなたの予想後の
見込み行数</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>あなたの予想の後、そこから異なる4つの数字の予想で最善にプレイした場合に、平均であと何行必要か（この行を含む）</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>コーチの
予想</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>この時点から見込み行数が最も少なくなる、異なる4つの数字の予想</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>コーチの予想後の
見込み行数</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>コーチの予想の後、平均であと何行必要か（この行を含む）：異なる4つの数字の予想の中で最も少ない行数です</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>あなたの予想で
増える行数</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>コーチの予想と比べて、あなたの予想で増える見込み行数</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>前のゲーム(&amp;O)</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>前のゲーム</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>次のゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>次のゲーム</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>結果をコピー(&amp;R)</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>このゲームの共有用テキストをクリップボードにコピーします。各行のマークだけで、数字は含みません。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> スコア：%1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1（うち%2ゲームが未完了）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>The Quorvane - Statistics</source>
        <translation>Quorvane - 統計</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>すべてのゲーム</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>プレイ回数</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>勝利数</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>ヘルプなしの勝利</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>候補数・候補一覧・ヒントを一度も使わずに勝利したゲーム</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>正解までの平均行数</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>ヘルプなしの最少行数</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>ヘルプなしの勝利にかかった最も少ない行数</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>ヘルプなしの最速勝利</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>ヘルプなしの勝利にかかった最も短い時間</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>現在の連勝</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>最長連勝</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>日替わりゲーム</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>プレイ日数</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>日替わりゲームをプレイした日の数</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>勝利日数</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>日替わりゲームに勝利した日の数</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>現在の連続勝利日数</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>今日まで（今日のゲームがまだなら昨日まで）続けて勝利した日数</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>最長連続勝利日数</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>続けて勝利した日数の最高記録</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>ハードモードのプレイ回数</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>OK が答えになり得る予想だけを受け付けたゲーム</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>ハードモードの勝利数</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>行別の勝利数</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>行別の勝利日数</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>ゲームごとのスコア</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>まだゲームがありません</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>プレイ履歴は使用中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>プレイ履歴は新しいバージョンの Quorvane で書き込まれています。このバージョンでは変更しません。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>プレイ履歴を読み込めません。</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>新しい履歴を作成</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>読み込めない履歴は削除せずに別の場所へ移し、空の履歴を新しく作成します。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>ヘルプファイルがありません。TELMORANS にお問い合わせください。</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : ヘルプ</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>ヘルプファイルを開けません。表示するプログラム（PDF ビューアー）がこのシステムにありません。

ヘルプファイルの場所：
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>サーバーに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : インターネット接続が必要です</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>インターネットへの接続が必要です。</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : 更新</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>更新の確認でダウンロードしたデータを保存できませんでした。「%1」がリンクやフォルダーなど、通常のファイルではないためです。ファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : 更新 - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>更新があります。ダウンロード用のリンクはメールでお問い合わせください。</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>更新はありません。</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - トレイ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>ダブルクリックで選択 </translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>THE QUORVANE</source>
        <translation>QUORVANE</translation>
    </message>
    <message>
        <source>WELCOME TO TELMORANS</source>
        <translation>TELMORANS へようこそ</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>メール：</translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : 今日のゲーム</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>プレイ履歴は使用中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日のゲームはプレイ履歴に記録されますが、その履歴を読み込めません。「ファイル &gt; 統計...」から新しい履歴を作成できます。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>プレイ履歴は新しいバージョンの Quorvane で書き込まれているため、このバージョンでは読み込めません。今日のゲームをプレイ済みかどうか判断できません。</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>今日のゲームはプレイ済みです。次のゲームは明日です。</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>結果をコピーして共有しますか？</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>今日のゲームは今は開始できません。プレイ済みの記録を残すプレイ履歴が、ほかのプログラムで使用中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>今日のゲームを開始できません。プレイ済みの記録を残すプレイ履歴に書き込めません（読み取り専用か、ディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日のゲームを開始できません。プレイ済みの記録を残すプレイ履歴を読み込めません。「ファイル &gt; 統計...」から新しい履歴を作成できます。</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>今日のゲーム：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>ヒント1回</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>ヒント%n回</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>候補数1回</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>候補数%n回</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>候補一覧1回</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>候補一覧%n回</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two kinds of help used: &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>未完了</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つからず</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane %1の日替わりゲーム：%2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane ランダムゲーム：%1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>プレイ時間：%1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>ハードモード</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>ヘルプ：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane はすでに起動しています。/ スタートメニューから「Quorvane 修復ツール」を実行してください。</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : エラー</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>[スタート] &gt; [すべてのプログラム] から「Quorvane 修復ツール」を実行してください。/ インストールされたファイルが見つかりません。連絡先：TELMORANS<byte value="xd"/>
*このプログラムを管理者として実行してください。</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>プレイ履歴はほかのプログラムで使用中です。</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>プレイ履歴に書き込めません。読み取り専用か、ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>プレイ履歴を読み込めません。「ファイル &gt; 統計...」から新しい履歴を作成できます。</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>%1行目、%2番目のマーク</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK、%1行目</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : エラー</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>このプログラムを管理者として実行してください。<byte value="xd"/>
[スタート] &gt; [すべてのプログラム] から「Repair TELM-NVS Module」を実行してください。/ インストールされたファイルが見つかりません。連絡先：TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Ver. %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: ファイルがありません</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>インストールされたファイルが見つかりません</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>同じ数字が選ばれています。判定が一部正しくない場合があります。続けますか？</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>%1行目：正しい位置に%2個、別の位置に%3個</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>降参：答えは%1でした</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : プレイ履歴</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>正解！</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>答えの%1桁目：%2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>答えの%1桁目：非表示</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>%1行目、%2マス目：%3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>%1行目、%2マス目：空欄</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>%1行目、%2番目のマーク：%3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>スコアを保存できませんでした。スコアファイルを読み込めず、別の名前で保管することもできませんでした。ファイルはそのままにしてあります：
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>スコアファイルを読み込めませんでした。このファイルは
%1
として保管し、スコアは新しいスコアファイルに保存します。</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>このゲームをプレイ履歴に記録できませんでした。統計と振り返りには、このゲームの結果が表示されません。</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>%1行目：正しい位置に%2個、別の位置に%3個。%1行目で正解</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>%1行目：正しい位置に%2個、別の位置に%3個。見つからず：答えは%4でした</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>設定を保存できなかったため、次回の起動時には反映されません。</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>スコアを保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1には以前のスコアが残っています。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>ファイルまたはそのフォルダーが読み取り専用です。</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>ファイルの場所にフォルダーがあります。</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>このファイルは、あなたが所有していないファイルか、ホームフォルダーの外にあるファイルへのリンクです。ゲームはリンク先には書き込みません。</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>保存先のフォルダーがありません。</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>システムによる書き込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>マークの順序には意味があります。マークは答えの数字を答えの順に表し、予想に含まれる数字1つにつき1つ、左に詰めて並びます。予想の数字の順ではありません。</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : 残っている答えの候補</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>これまでのすべての行に合う答え：%1通り。</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>マークの数だけで読むと、候補は%1通り残ります。</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>これまでのすべての行に合う答え：</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>マークの数だけで見ればこの予想はすべての行に合いますが、マークの順序で見ると合いません。</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : ハードモード</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>これまでのすべての行に合う答え：%1通り。一覧を表示しますか？</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>緑</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>この予想には%1が2回以上含まれています。答えの4つの数字はすべて異なります。</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>%1行目の判定は「%2」でした。この予想が答えなら「%3」になるはずです。</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Quorvane を修復中</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane は実行中のため、修復するものはありません。何も変更していません。</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>コピーしました。</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>プレイ履歴は使用中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>プレイ履歴は新しいバージョンの Quorvane で書き込まれています。このバージョンでは変更しません。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>プレイ履歴を読み込めません。</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>まだゲームがありません</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>計算中</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>コーチが見込み行数を計算しています...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>コーチの計算が完了しました。</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>ゲームがありません。</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>1ゲーム後のスコア：%1。</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>全%Lnゲームのスコア：最初のゲーム後は%1、最後のゲーム後は%2、最低%3、最高%4。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>数字%1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>数字%1（除外）</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>数字%1（答えに含まれる）</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>メール：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>行がありません。</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>%1行目：勝利なし。</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>%1行目：1勝。</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>%1行目：%Ln勝。</numerusform>
        </translation>
    </message>
</context>
</TS>
