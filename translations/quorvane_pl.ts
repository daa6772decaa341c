<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent :  0:0:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A random game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>The Quorvane - Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>THE QUORVANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WELCOME TO TELMORANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two kinds of help used: &quot;2 hints, 1 count&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found: the secret was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score could not be saved: %1
%2 keeps the score it had before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file or its folder is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder stands where the file should be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system could not write it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score after each of %1 games: %2 after the first, %3 after the last, lowest %4, highest %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
