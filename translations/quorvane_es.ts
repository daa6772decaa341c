<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <source>%1 in place, %2 not in place</source>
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
        <source>Coach&apos;s
guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach&apos;s best guess at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach&apos;s guess
leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secrets the coach&apos;s guess would leave, on average</source>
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
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won</source>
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
        <source>Best row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest win</source>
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
        <source>Wins by row</source>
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
        <source>TELMORANS : Update - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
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
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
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
