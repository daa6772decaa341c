<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Spielzeit: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Das Quorvane-Spiel</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>richtige Ziffer, falsche Stelle</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>richtige Ziffer, richtige Stelle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>kein Hinweis</translation>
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
        <translation>Spielzeit: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheimzahl</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Ich komme nicht drauf, ich gebe auf</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Logisch kombinieren</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Ihr Punktestand:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>___Hinweise___</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Klicken für Hinweise</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Ziffer ok, Stelle falsch</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Ziffer ok, Stelle ok</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Keine ok</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Spiel beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Ende </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Markierungen mit Formen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Letztes Spiel auswerten...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Noch mögliche Geheimzahlen...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Schwerer Modus</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Ziffernablage</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Holt die Ziffernablage zurück oder nach vorn</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>richtige Ziffer, richtige Stelle</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>richtige Ziffer, falsche Stelle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>kein Hinweis</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>Die Reihenfolge der Markierungen zählt: eine Markierung für jede Ziffer der Geheimzahl, die der Versuch enthält, in der Reihenfolge der Ziffern der Geheimzahl von links, nach links aufgerückt; die Reihenfolge der Ziffern des Versuchs bestimmt sie nicht.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : Als Administrator ausführen</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Rechtsklick auf das Quorvane-Desktopsymbol -&gt; Eigenschaften -&gt; Registerkarte Kompatibilität -&gt; Häkchen setzen, Windows 95 wählen -&gt; unter Berechtigungsstufe [Programm als Administrator ausführen] anklicken -&gt; [Übernehmen] -&gt; [Einstellungen für alle Benutzer ändern] klicken -&gt; Dialog für alle Benutzer öffnet sich -&gt; Dort alles wiederholen: Häkchen setzen, Windows 2000 wählen -&gt; [Programm als Administrator ausführen] anklicken -&gt; [Übernehmen] -&gt; [Einstellungen für alle Benutzer ändern] klicken -&gt; [Übernehmen] -&gt; [OK] -&gt; [OK].</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : Quorvane reparieren</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Bitte klicken, um Quorvane zu reparieren</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Gewonnen in Reihe %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>In zehn Reihen nicht gefunden</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Während des Spiels geschlossen</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Gespielt am %1 um %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Dieses Spiel wurde gespielt, bevor Auswertungen gespeichert wurden.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Es wurde keine Reihe gespielt.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>In Reihe %1 gefunden. Der Trainer findet diese Geheimzahl mit seinem eigenen Spiel in Reihe %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Die Geheimzahl %1 wurde nicht gefunden. Der Trainer findet sie mit seinem eigenen Spiel in Reihe %2.</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>an der richtigen Stelle</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>an der falschen Stelle</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (nicht bewiesen)</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Spiel des Tages vom %1, im schweren Modus</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Spiel des Tages vom %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Ein Zufallsspiel, im schweren Modus</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Ein Zufallsspiel</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Hilfe in Reihe %1, nie abgeschickt: %2</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Nicht beendet: Das Programm wurde während des Spiels abgebrochen</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Das Spiel wurde nicht beendet; die Geheimzahl war %1. Der Trainer findet sie mit seinem eigenen Spiel in Reihe %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Auswertung</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Reihen des Spiels</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Vorher
möglich</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Die vor dieser Reihe noch möglichen Geheimzahlen</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Nachher
möglich</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Die nach dieser Reihe noch möglichen Geheimzahlen</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Treffer
möglich</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Ob der Versuch die Geheimzahl hätte sein können</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Ihr Versuch
lässt übrig</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Die Geheimzahlen, die Ihr Versuch im Durchschnitt übrig lassen würde</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Trainer
rät</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>Ä&amp;lteres Spiel</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Älteres Spiel</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Neueres Spiel</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Neueres Spiel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Erwartete Reihen
nach Ihrem Versuch</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Erwartete Reihen
nach Trainer-Versuch</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Ihr Versuch
kostet</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Die erwarteten Reihen, die Ihr Versuch gegenüber dem des Trainers mehr kostet</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Die Reihen, die nach Ihrem Versuch im Durchschnitt noch nötig sind, wenn von da an mit Versuchen aus vier verschiedenen Ziffern bestmöglich gespielt wird, diese Reihe mitgezählt</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Der Versuch aus vier verschiedenen Ziffern, der von hier aus die wenigsten Reihen erwarten lässt</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Die Reihen, die nach dem Versuch des Trainers im Durchschnitt noch nötig sind, diese Reihe mitgezählt: die wenigsten, die mit Versuchen aus vier verschiedenen Ziffern möglich sind</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>Die Hilfe, die angefordert wurde, während diese Reihe offen war</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Legt den Text zum Teilen dieses Spiels in die Zwischenablage: die Markierungen seiner Reihen, ohne eine Ziffer.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Ihr Punktestand: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, davon nicht beendet: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>The Quorvane - Statistics</source>
        <translation>Quorvane - Statistik</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Gewinnreihe im Schnitt</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Aktuelle Siegesserie</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Siege nach Reihe</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Punktestand nach jedem Spiel</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Die Spielchronik wird gerade verwendet. Bitte gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Die Spielchronik ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Neue Chronik anlegen</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Legt die unlesbare Spielchronik beiseite, ohne sie zu löschen, und legt eine neue, leere an.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Die Spielchronik wurde von einer neueren Version von Quorvane geschrieben. Diese Version lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Ohne Hilfe gewonnen</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Spiele, die ohne Zählung, Liste oder Tipp gewonnen wurden</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Beste Reihe ohne Hilfe</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Die wenigsten Reihen eines Siegs ohne Hilfe</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Schnellster Sieg ohne Hilfe</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Die kürzeste Zeit eines Siegs ohne Hilfe</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Spiele des Tages</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Gespielte Tage</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Die Tage, deren Spiel gespielt wurde</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Gewonnene Tage</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Die Tage, deren Spiel gewonnen wurde</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Aktuelle Tagesserie</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Tage, die nacheinander gewonnen wurden, bis heute oder bis gestern, solange das Spiel des Tages noch aussteht</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Beste Tagesserie</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Die meisten Tage, die nacheinander gewonnen wurden</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Im schweren Modus gespielt</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Spiele, in denen Ok nur Versuche annahm, die die Geheimzahl sein konnten</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Im schweren Modus gewonnen</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Gewonnene Tage nach Reihe</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Die Hilfedatei ist nicht vorhanden. Bitte wenden Sie sich an TELMORANS.</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Server nicht erreichbar. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : Internetverbindung erforderlich</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Eine aktive Internetverbindung ist erforderlich.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Update - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Updates verfügbar. Fordern Sie den Download-Link per E-Mail an.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Update</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : Hilfe</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Die Hilfedatei lässt sich nicht öffnen: Auf dem System gibt es kein Programm, das sie anzeigt (einen PDF-Betrachter).

Die Hilfedatei ist:
%1</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Die Suche nach Updates konnte ihren Download nicht speichern, weil „%1“ ein Link, ein Ordner oder etwas anderes als eine gewöhnliche Datei ist. Es wurde so gelassen, wie es ist.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Ziffern</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Doppelklick zum Auswählen </translation>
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
        <translation>WILLKOMMEN BEI TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-Mail: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : Spiel des Tages</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Die Spielchronik wird gerade verwendet. Bitte gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Das Spiel des Tages wird in der Spielchronik festgehalten, die jedoch nicht lesbar ist. Datei &gt; Statistik... bietet an, eine neue anzulegen.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>Die Spielchronik wurde von einer neueren Version von Quorvane geschrieben, und diese Version kann sie nicht lesen; daher lässt sich nicht feststellen, ob das Spiel des Tages gespielt wurde.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Sie haben das Spiel des Tages gespielt; das nächste kommt morgen.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Das Ergebnis zum Teilen kopieren?</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Spiel des Tages: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Das Spiel des Tages kann jetzt nicht beginnen: Die Spielchronik, in der es als gespielt festgehalten wird, wird gerade von einem anderen Programm verwendet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Das Spiel des Tages kann nicht beginnen: Es wird in der Spielchronik als gespielt festgehalten, und die kann nicht geschrieben werden (sie ist schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Das Spiel des Tages kann nicht beginnen: Es wird in der Spielchronik als gespielt festgehalten, und die ist nicht lesbar. Datei &gt; Statistik... bietet an, eine neue anzulegen.</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, Spiel des Tages vom %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, ein Zufallsspiel: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Gespielte Zeit: %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 Tipp</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n Tipps</numerusform>
            <numerusform>%n Tipps</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 Zählung</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n Zählungen</numerusform>
            <numerusform>%n Zählungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n Listen</numerusform>
            <numerusform>%n Listen</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two kinds of help used: &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Schwerer Modus</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>nicht beendet</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane ist bereits geöffnet. / Starten Sie Quorvane-Reparatur über das Startmenü.</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : FEHLER</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Starten Sie „Quorvane-Reparatur“ über Start &gt; Alle Programme. / Installierte Dateien fehlen. Kontakt: TELMORANS<byte value="xd"/>
*Bitte führen Sie dieses Programm als Administrator aus.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Reihe %1, Markierung %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, Reihe %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : FEHLER</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Bitte führen Sie dieses Programm als Administrator aus.<byte value="xd"/>
Starten Sie „Repair TELM-NVS Module“ über Start &gt; Alle Programme. / Installierte Dateien fehlen. Kontakt: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Version %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Dateien fehlen</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Installierte Dateien fehlen</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Sie haben gleiche Ziffern gewählt. Die Hinweise treffen dann möglicherweise nur teilweise zu. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Reihe %1: %2 an der richtigen Stelle, %3 an der falschen Stelle</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Aufgegeben: Die Geheimzahl war %1</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Ziffer %1 der Geheimzahl: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Ziffer %1 der Geheimzahl: verdeckt</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Reihe %1, Feld %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Reihe %1, Feld %2: leer</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Reihe %1, Markierung %2: %3</translation>
    </message>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Die Spielchronik wird gerade von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>In die Spielchronik kann nicht geschrieben werden: Sie ist schreibgeschützt, oder der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Die Spielchronik ist nicht lesbar. Datei &gt; Statistik... bietet an, eine neue anzulegen.</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : Spielchronik</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>GEFUNDEN!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Ihr Punktestand konnte nicht gespeichert werden: Die Punktestand-Datei war nicht lesbar und konnte auch nicht unter einem anderen Namen aufbewahrt werden. Sie bleibt, wie sie ist:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Ihre Punktestand-Datei war nicht lesbar. Sie wird aufbewahrt als
%1
und Ihr Punktestand wird in einer neuen Punktestand-Datei gespeichert.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Dieses Spiel konnte nicht in die Spielchronik eingetragen werden: Die Statistik und die Auswertung zeigen nicht, wie es ausging.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Reihe %1: %2 an der richtigen Stelle, %3 an der falschen Stelle. In Reihe %1 gefunden</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Reihe %1: %2 an der richtigen Stelle, %3 an der falschen Stelle. Nicht gefunden: Die Geheimzahl war %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Ihre Wahl konnte nicht für den nächsten Start gespeichert werden.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Ihr Punktestand konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 behält den Punktestand, den die Datei vorher hatte.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>An der Stelle der Datei steht ein Ordner.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Die Datei ist eine Verknüpfung auf eine Datei, die nicht Ihnen gehört oder nicht in Ihrem Benutzerordner liegt, und das Spiel schreibt nicht durch sie hindurch.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Der Ordner der Datei fehlt.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Das System konnte die Datei nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : Noch mögliche Geheimzahlen</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Geheimzahlen, die zu allen bisher gespielten Reihen passen: %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Die Geheimzahlen, die zu allen bisher gespielten Reihen passen:</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : Schwerer Modus</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>Die Reihenfolge der Markierungen zählt: Sie stehen für die Ziffern der Geheimzahl in deren Reihenfolge, eine für jede Ziffer, die der Versuch enthält, nach links aufgerückt; nicht in der Reihenfolge der Ziffern des Versuchs.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Liest man nur die Anzahl der Markierungen, ließen die Reihen %1 übrig.</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>Nach der bloßen Anzahl der Markierungen passte dieser Versuch zu jeder Reihe; nach ihrer Reihenfolge nicht.</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Geheimzahlen, die zu allen bisher gespielten Reihen passen: %1. Auflisten?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Dieser Versuch enthält die %1 mehrmals; die vier Ziffern der Geheimzahl sind alle verschieden.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>Reihe %1 zeigte %2; wäre dieser Versuch die Geheimzahl, hätte sie %3 gezeigt.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Quorvane wird repariert</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane läuft gerade, es gibt also nichts zu reparieren. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Die Spielchronik wird gerade verwendet. Bitte gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Die Spielchronik ist nicht lesbar.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Wird berechnet</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Der Trainer berechnet die erwarteten Reihen...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Die Berechnungen des Trainers sind abgeschlossen.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Die Spielchronik wurde von einer neueren Version von Quorvane geschrieben. Diese Version lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Keine Spiele.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Der Punktestand nach 1 Spiel: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Der Punktestand nach %Ln Spiel: %1 nach dem ersten, %2 nach dem letzten, niedrigster %3, höchster %4.</numerusform>
            <numerusform>Der Punktestand nach jedem der %Ln Spiele: %1 nach dem ersten, %2 nach dem letzten, niedrigster %3, höchster %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Ziffer %1, ausgeschlossen</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Ziffer %1, in der Geheimzahl</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>E-Mail: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Keine Reihen.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Reihe %1: keine Siege.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Reihe %1: 1 Sieg.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Reihe %1: %Ln Sieg.</numerusform>
            <numerusform>Reihe %1: %Ln Siege.</numerusform>
        </translation>
    </message>
</context>
</TS>
