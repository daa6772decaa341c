<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>用时：%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Quorvane 游戏</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>数字正确，位置错误</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>数字正确，位置正确</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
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
        <translation>用时：0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>谜底</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>猜不出来，我放弃</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>放弃(&amp;G)</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>开始逻辑推理</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>你的得分：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>_____反馈_____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>点击获取反馈</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>数字对，位置错</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>数字对，位置对</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>都不对</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> 退出游戏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>退出(&amp;E) </translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>帮助文档</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>用形状区分标记</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>统计...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>复盘上一局...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>今日游戏</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>数字面板</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>重新显示数字面板，或将其移到最前面</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>可能的谜底...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>困难模式</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>数字正确，位置正确</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>数字正确，位置错误</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>标记的顺序有讲究：猜测中含有的每个谜底数字对应一个标记，按谜底数字从左到右的顺序靠左排列；与猜测中数字的顺序无关。</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : 需要以管理员身份运行</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>右键单击桌面上的 Quorvane 图标 -&gt; “属性” -&gt; “兼容性”选项卡 -&gt; 勾选兼容模式，选择 Windows 95 -&gt; 在“特权等级”下勾选 [以管理员身份运行此程序] -&gt; [应用] -&gt; [更改所有用户的设置] -&gt; 在打开的所有用户兼容性对话框中重复以上操作：勾选兼容模式，选择 Windows 2000 -&gt; 勾选 [以管理员身份运行此程序] -&gt; [应用] -&gt; [更改所有用户的设置] -&gt; [应用] -&gt; [确定] -&gt; [确定]。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : 修复 Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候……</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>点击此处修复 Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>第 %1 行猜中</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>十行内未猜中</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>已放弃</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>游戏中途关闭</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>未完成：程序在游戏中途停止了</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>%1 的每日游戏，困难模式</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>%1 的每日游戏</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>随机游戏，困难模式</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>随机游戏</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>计数</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>列表</translation>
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
        <translation>第 %1 行求助（未提交）：%2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>位置正确</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>位置错误</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1（未证实）</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>开局时间：%1 %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>这局游戏是在开始保存复盘记录之前玩的。</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>本局没有提交任何一行。</translation>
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
        <translation>第 %1 行猜中。教练自己来玩，会在第 %2 行猜中这个谜底。</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>本局未完成，谜底是 %1。教练自己来玩，会在第 %2 行猜中。</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>未猜中谜底 %1。教练自己来玩，会在第 %2 行猜中。</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - 复盘</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>本局各行</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>猜测</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>求助</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>此行打开期间使用的求助</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>之前
可能谜底</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>此行之前仍可能的谜底数</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>之后
可能谜底</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>此行之后仍可能的谜底数</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>可能是
谜底</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>该猜测是否可能是谜底</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>你的猜测
剩余</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>你的猜测平均会剩下的谜底数</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>你的猜测后
预期行数</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>在你的猜测之后，若此后都用四个不同数字的猜测走出最佳下法，平均还需的行数（含此行）</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>教练的
猜测</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>从此处起预期行数最少的猜测（四个不同数字）</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>教练猜测后
预期行数</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>在教练的猜测之后平均还需的行数（含此行）：四个不同数字的猜测中能达到的最少值</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>你的猜测
多花</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>与教练的猜测相比，你的猜测多花的预期行数</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>较早一局(&amp;O)</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>较早一局</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>较新一局(&amp;N)</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>较新一局</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>复制结果(&amp;R)</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>把这局游戏的分享文本复制到剪贴板：各行的标记，不含任何数字。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> 你的得分：%1</translation>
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
        <translation>无</translation>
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
        <translation>Quorvane - 统计</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>全部游戏</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩局数</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>获胜局数</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>未求助获胜</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>未使用计数、列表或提示而获胜的局数</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>平均获胜行数</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>未求助最佳行数</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>未求助获胜时所用的最少行数</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>未求助最快获胜</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>未求助获胜时所用的最短时间</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>当前连胜</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>最长连胜</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>每日游戏</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>已玩天数</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>玩过每日游戏的天数</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>获胜天数</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>每日游戏获胜的天数</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>当前连续获胜天数</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>截至今天连续获胜的天数；若今日游戏尚未进行，则截至昨天</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>最长连续获胜天数</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>连续获胜的最多天数</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>困难模式已玩局数</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>“确定”只接受可能是谜底的猜测的局数</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>困难模式获胜局数</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>各行获胜次数</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>各行获胜天数</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>每局后的得分</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>尚未玩过任何一局</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>游戏记录正在使用中，请稍后再试。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>游戏记录由较新版本的 Quorvane 写入。此版本不会改动它。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>无法读取游戏记录。</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>新建游戏记录</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>将无法读取的游戏记录移到一旁保留，并新建一份空的游戏记录。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>帮助文档不存在，请联系 TELMORANS。</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : 帮助</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>无法打开帮助文档：系统中没有可以显示它的程序（PDF 阅读器）。

帮助文档位于：
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>无法连接服务器，请稍后再试。</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : 需要连接互联网</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>需要有效的互联网连接。</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : 更新</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>检查更新无法保存下载的文件，因为“%1”是链接、文件夹或其他非普通文件。未对其做任何改动。</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : 更新 - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>有可用的更新。请发送电子邮件索取更新的下载链接。</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - 数字</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>双击以选择 </translation>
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
        <translation>欢迎来到 TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>电子邮件：</translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : 今日游戏</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>游戏记录正在使用中，请稍后再试。</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日游戏保存在游戏记录中，但游戏记录无法读取。可通过“文件 &gt; 统计...”新建一份。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>游戏记录由较新版本的 Quorvane 写入，此版本无法读取，因此无法判断今日游戏是否已玩过。</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>你已经玩过今日游戏了，下一局明天再来。</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>要复制结果来分享吗？</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>今日游戏现在无法开始：游戏记录要记下它已玩过，但游戏记录正被其他程序使用。请稍后再试。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>今日游戏无法开始：游戏记录要记下它已玩过，但游戏记录无法写入（只读或磁盘已满）。</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>今日游戏无法开始：游戏记录要记下它已玩过，但游戏记录无法读取。可通过“文件 &gt; 统计...”新建一份。</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>今日游戏：%1</translation>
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
        <translation>1 次计数</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n 次计数</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 次列表</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n 次列表</numerusform>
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
        <translation>Quorvane 每日游戏 %1：%2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane 随机游戏：%1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>困难模式</translation>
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
        <translation>Quorvane 已经打开。/ 请从“开始”菜单运行 Quorvane 修复工具。</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 错误</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>请从“开始 &gt; 所有程序”运行“Quorvane 修复工具”。/ 已安装的文件缺失。联系：TELMORANS<byte value="xd"/>
*请以管理员身份运行此程序。</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>游戏记录正被其他程序使用。</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>无法写入游戏记录：它是只读的，或磁盘已满。</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>无法读取游戏记录。可通过“文件 &gt; 统计...”新建一份。</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>第 %1 行，标记 %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>确定，第 %1 行</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 错误</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>请以管理员身份运行此程序。<byte value="xd"/>
请从“开始 &gt; 所有程序”运行“Quorvane 修复工具”。/ 已安装的文件缺失。联系：TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> 版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: 文件缺失</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>已安装的文件缺失</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>你选择了重复的数字，得到的反馈可能只有部分正确。要继续吗？</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>第 %1 行：%2 个位置正确，%3 个位置错误</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>已放弃：谜底是 %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : 游戏记录</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>猜中了！</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>谜底第 %1 位：%2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>谜底第 %1 位：已隐藏</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>第 %1 行，第 %2 格：%3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>第 %1 行，第 %2 格：空</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>第 %1 行，标记 %2：%3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>无法保存你的得分：得分文件无法读取，也无法以其他名称保留。该文件保持原样：
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>无法读取你的得分文件。它已保留为
%1
你的得分将保存到新的得分文件中。</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>这局游戏未能记入游戏记录：统计和复盘中将不会显示它的结局。</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>第 %1 行：%2 个位置正确，%3 个位置错误。第 %1 行猜中</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>第 %1 行：%2 个位置正确，%3 个位置错误。未猜中：谜底是 %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>无法保存你的选择，下次启动时将不会生效。</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>无法保存你的得分。</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 中的得分保持不变。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>文件或其所在文件夹是只读的。</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>该位置本应是文件，却是一个文件夹。</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>该文件是一个链接，指向不属于你或不在你主文件夹中的文件，游戏不会通过它写入。</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>文件所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>系统无法写入该文件。</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>标记的顺序有讲究：它们按谜底数字的顺序，对应猜测中含有的每个谜底数字，靠左排列；与猜测中数字的顺序无关。</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : 可能的谜底</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>符合目前已玩各行的谜底：%1 个。</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>若只看标记的个数，则会剩下 %1 个。</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>符合目前已玩各行的谜底：</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>只看标记的个数，这个猜测符合每一行；但按标记的顺序则不符合。</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : 困难模式</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>符合目前已玩各行的谜底：%1 个。要列出吗？</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>绿</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>红</translation>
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
        <translation>这个猜测中 %1 出现了不止一次；谜底的四个数字各不相同。</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>第 %1 行显示为%2；如果这个猜测是谜底，应显示为%3。</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : 正在修复 Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane 正在运行，无需修复。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>已复制。</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>游戏记录正在使用中，请稍后再试。</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>游戏记录由较新版本的 Quorvane 写入。此版本不会改动它。</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>无法读取游戏记录。</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>尚未玩过任何一局</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>计算中</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>教练正在计算预期行数……</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>教练的计算已完成。</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>没有任何对局。</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>1 局后的得分：%1。</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>%Ln 局中每局后的得分：第一局后 %1，最后一局后 %2，最低 %3，最高 %4。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>数字 %1，已排除</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>数字 %1，在谜底中</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>电子邮件：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>没有任何行。</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>第 %1 行：0 次获胜。</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>第 %1 行：1 次获胜。</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>第 %1 行：%Ln 次获胜。</numerusform>
        </translation>
    </message>
</context>
</TS>
