<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>遊戲時間：%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Quorvane 遊戲</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>數字正確，位置錯誤</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>數字正確，位置正確</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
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
        <translation>遊戲時間：0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>謎底</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>開始新遊戲</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>猜不出來，我放棄</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>放棄(&amp;G)</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>開始邏輯推理</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>你的分數：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>回饋</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>_____回饋_____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>按一下取得回饋</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>數字對，位置錯</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>數字對，位置對</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>都不對</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> 結束遊戲</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>結束(&amp;E) </translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>以形狀區分標記</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>統計...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>回顧上一局...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>今日遊戲</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>數字面板</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>重新顯示數字面板，或將它移到最上層</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>可能的謎底...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>困難模式</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>數字正確，位置正確</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>數字正確，位置錯誤</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>標記的順序有意義：猜測中含有的每個謎底數字各對應一個標記，依謎底數字由左至右的順序靠左排列；與猜測中數字的順序無關。</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : 需要以系統管理員身分執行</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>在桌面的 Quorvane 圖示上按右鍵 -&gt; 「內容」 -&gt; 「相容性」索引標籤 -&gt; 勾選相容模式，選取 Windows 95 -&gt; 在「權限等級」下勾選 [以系統管理員身分執行此程式] -&gt; [套用] -&gt; [變更所有使用者的設定] -&gt; 在開啟的所有使用者相容性對話方塊中重複以上步驟：勾選相容模式，選取 Windows 2000 -&gt; 勾選 [以系統管理員身分執行此程式] -&gt; [套用] -&gt; [變更所有使用者的設定] -&gt; [套用] -&gt; [確定] -&gt; [確定]。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : 修復 Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候……</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>按一下這裡修復 Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>第 %1 列猜中</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>十列內未猜中</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>已放棄</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>遊戲中途關閉</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>未完成：程式在遊戲中途停止了</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>%1 的每日遊戲，困難模式</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>%1 的每日遊戲</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>隨機遊戲，困難模式</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>隨機遊戲</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>計數</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>清單</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>第 %1 列求助（未送出）：%2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>位置正確</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>位置錯誤</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1（未證實）</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>開局時間：%1 %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>這局遊戲是在開始保存回顧紀錄之前玩的。</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>本局沒有送出任何一列。</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>第 %1 列猜中。教練自己來玩，會在第 %2 列猜中這個謎底。</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>本局未完成，謎底是 %1。教練自己來玩，會在第 %2 列猜中。</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>未猜中謎底 %1。教練自己來玩，會在第 %2 列猜中。</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - 回顧</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>本局各列</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>猜測</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>回饋</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>求助</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>這一列開啟期間使用的求助</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>之前
可能謎底</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>這一列之前仍可能的謎底數</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>之後
可能謎底</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>這一列之後仍可能的謎底數</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>可能是
謎底</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>這個猜測是否可能是謎底</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>你的猜測
剩下</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>你的猜測平均會剩下的謎底數</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>你的猜測後
預期列數</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>在你的猜測之後，若之後都用四個不同數字的猜測走出最佳下法，平均還需要的列數（含這一列）</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>教練的
猜測</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>從這裡起預期列數最少的猜測（四個不同數字）</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>教練猜測後
預期列數</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>在教練的猜測之後平均還需要的列數（含這一列）：四個不同數字的猜測中能達到的最少值</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>你的猜測
多花</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>與教練的猜測相比，你的猜測多花的預期列數</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>較早一局(&amp;O)</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>較早一局</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>較新一局(&amp;N)</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>較新一局</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>複製結果(&amp;R)</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>將這局遊戲的分享文字複製到剪貼簿：各列的標記，不含任何數字。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> 你的分數：%1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1（%2 局未完成）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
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
        <translation>所有遊戲</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩局數</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>獲勝局數</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>未求助獲勝</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>未使用計數、清單或提示而獲勝的局數</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>平均獲勝列數</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>未求助最佳列數</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>未求助獲勝時所用的最少列數</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>未求助最快獲勝</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>未求助獲勝時所用的最短時間</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>目前連勝</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>最長連勝</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>每日遊戲</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>已玩天數</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>玩過每日遊戲的天數</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>獲勝天數</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>每日遊戲獲勝的天數</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>目前連續獲勝天數</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>到今天為止連續獲勝的天數；如果今日遊戲還沒玩，則到昨天為止</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>最長連續獲勝天數</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>連續獲勝的最多天數</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>困難模式已玩局數</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>「確定」只接受可能是謎底之猜測的局數</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>困難模式獲勝局數</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>各列獲勝次數</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>各列獲勝天數</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>每局後的分數</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>還沒有玩過任何一局</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>遊戲紀錄正在使用中，請稍後再試。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>遊戲紀錄是由較新版本的 Quorvane 寫入的。這個版本不會更動它。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>無法讀取遊戲紀錄。</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>建立新的遊戲紀錄</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>將無法讀取的遊戲紀錄移到一旁保留，並建立一份空白的遊戲紀錄。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>說明文件不存在，請聯絡 TELMORANS。</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : 說明</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>無法開啟說明文件：系統中沒有可以顯示它的程式（PDF 檢視器）。

說明文件位於：
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>無法連線到伺服器，請稍後再試。</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : 需要網際網路連線</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>需要可用的網際網路連線。</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : 更新</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>檢查更新無法儲存下載的檔案，因為「%1」是連結、資料夾或其他不是一般檔案的項目。並未更動它。</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : 更新 - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>有可用的更新。請寄電子郵件索取更新的下載連結。</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - 數字</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>連按兩下以選擇 </translation>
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
        <translation>歡迎來到 TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>電子郵件：</translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : 今日遊戲</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>遊戲紀錄正在使用中，請稍後再試。</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日遊戲保存在遊戲紀錄中，但遊戲紀錄無法讀取。可以透過「檔案 &gt; 統計...」建立新的紀錄。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>遊戲紀錄是由較新版本的 Quorvane 寫入的，這個版本無法讀取，因此無法判斷今日遊戲是否已經玩過。</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>你已經玩過今日遊戲了，下一局明天再來。</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>要複製結果來分享嗎？</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>今日遊戲現在無法開始：遊戲紀錄要記下它已經玩過，但遊戲紀錄正被其他程式使用。請稍後再試。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>今日遊戲無法開始：遊戲紀錄要記下它已經玩過，但遊戲紀錄無法寫入（唯讀或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日遊戲無法開始：遊戲紀錄要記下它已經玩過，但遊戲紀錄無法讀取。可以透過「檔案 &gt; 統計...」建立新的紀錄。</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>今日遊戲：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 次提示</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n 次提示</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 次計數</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n 次計數</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 次清單</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n 次清單</numerusform>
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
        <translation>未完成</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未猜中</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane 每日遊戲 %1：%2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane 隨機遊戲：%1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>遊戲時間：%1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>困難模式</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>求助：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane 已經開啟。/ 請從「開始」功能表執行 Quorvane 修復工具。</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 錯誤</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>請從「開始 &gt; 所有程式」執行「Quorvane 修復工具」。/ 已安裝的檔案遺失。聯絡：TELMORANS<byte value="xd"/>
*請以系統管理員身分執行這個程式。</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>遊戲紀錄正被其他程式使用。</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>無法寫入遊戲紀錄：它是唯讀的，或磁碟已滿。</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>無法讀取遊戲紀錄。可以透過「檔案 &gt; 統計...」建立新的紀錄。</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>第 %1 列，標記 %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>確定，第 %1 列</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 錯誤</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>請以系統管理員身分執行這個程式。<byte value="xd"/>
請從「開始 &gt; 所有程式」執行「Quorvane 修復工具」。/ 已安裝的檔案遺失。聯絡：TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> 版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: 檔案遺失</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>已安裝的檔案遺失</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>你選了重複的數字，得到的回饋可能只有部分正確。要繼續嗎？</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>第 %1 列：%2 個位置正確，%3 個位置錯誤</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>已放棄：謎底是 %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : 遊戲紀錄</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>猜中了！</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>謎底第 %1 位：%2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>謎底第 %1 位：已隱藏</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>第 %1 列，第 %2 格：%3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>第 %1 列，第 %2 格：空</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>第 %1 列，標記 %2：%3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>無法儲存你的分數：分數檔案無法讀取，也無法以其他名稱保留。該檔案維持原狀：
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>無法讀取你的分數檔案。它已保留為
%1
你的分數將儲存到新的分數檔案中。</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>這局遊戲無法記入遊戲紀錄：統計和回顧中將不會顯示它的結局。</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>第 %1 列：%2 個位置正確，%3 個位置錯誤。第 %1 列猜中</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>第 %1 列：%2 個位置正確，%3 個位置錯誤。未猜中：謎底是 %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>無法儲存你的選擇，下次啟動時將不會生效。</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>無法儲存你的分數。</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 中的分數維持不變。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>檔案或其所在資料夾是唯讀的。</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>該位置應該是檔案，卻是一個資料夾。</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>這個檔案是一個連結，指向不屬於你或不在你個人資料夾中的檔案，遊戲不會透過它寫入。</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>檔案所在的資料夾不存在。</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>系統無法寫入這個檔案。</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>標記的順序有意義：它們依謎底數字的順序，對應猜測中含有的每個謎底數字，靠左排列；與猜測中數字的順序無關。</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : 可能的謎底</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>符合目前已玩各列的謎底：%1 個。</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>如果只看標記的個數，則會剩下 %1 個。</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>符合目前已玩各列的謎底：</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>只看標記的個數，這個猜測符合每一列；但依標記的順序則不符合。</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : 困難模式</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>符合目前已玩各列的謎底：%1 個。要列出來嗎？</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>綠</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>紅</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>這個猜測中 %1 出現了不只一次；謎底的四個數字各不相同。</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>第 %1 列顯示為%2；如果這個猜測是謎底，應顯示為%3。</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : 正在修復 Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane 正在執行中，不需要修復。沒有做任何變更。</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>已複製。</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>遊戲紀錄正在使用中，請稍後再試。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>遊戲紀錄是由較新版本的 Quorvane 寫入的。這個版本不會更動它。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>無法讀取遊戲紀錄。</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>還沒有玩過任何一局</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>計算中</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>教練正在計算預期列數……</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>教練的計算已完成。</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>沒有任何對局。</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>1 局後的分數：%1。</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>%Ln 局中每局後的分數：第一局後 %1，最後一局後 %2，最低 %3，最高 %4。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>數字 %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>數字 %1，已排除</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>數字 %1，在謎底中</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>電子郵件：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>沒有任何列。</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>第 %1 列：0 次獲勝。</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>第 %1 列：1 次獲勝。</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>第 %1 列：%Ln 次獲勝。</numerusform>
        </translation>
    </message>
</context>
</TS>
