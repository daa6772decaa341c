<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Speeltijd: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Het Quorvane-spel</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>goed cijfer, verkeerde plek</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>goed cijfer, goede plek</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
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
        <translation>Speeltijd: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Begin een nieuw spel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Ik kom er niet uit, ik geef op</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Opgeven</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Tijd voor logica</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Jouw score:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>___Uitslag___</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Klik voor de uitslag</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Cijfer goed, plek fout</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Goed op z&apos;n plek</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Spel afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Stop </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Naar updates zoeken...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Markeringen met vormen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistieken...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Laatste spel nabespreken...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Spel van de dag</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Cijferpalet</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Haalt het cijferpalet terug of naar voren</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Nog mogelijke codes...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Moeilijke modus</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>goed cijfer, goede plek</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>goed cijfer, verkeerde plek</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>De volgorde van de markeringen telt: één markering voor elk cijfer van de code dat in de poging zit, in de volgorde van de cijfers van de code vanaf links, tegen de linkerkant aan; de volgorde van de cijfers in de poging bepaalt die niet.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : Uitvoeren als administrator vereist</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Rechtsklik op het Quorvane-pictogram op het bureaublad -&gt; Eigenschappen -&gt; tabblad Compatibiliteit -&gt; vakje aanvinken en Windows 95 kiezen -&gt; onder Bevoegdheidsniveau [Dit programma als administrator uitvoeren] aanvinken -&gt; [Toepassen] -&gt; [Instellingen voor alle gebruikers wijzigen] -&gt; het venster voor alle gebruikers gaat open -&gt; daar alles herhalen: vakje aanvinken en Windows 2000 kiezen -&gt; [Dit programma als administrator uitvoeren] aanvinken -&gt; [Toepassen] -&gt; [Instellingen voor alle gebruikers wijzigen] -&gt; [Toepassen] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS : Quorvane herstellen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Klik om Quorvane te herstellen</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Gewonnen in rij %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Niet gevonden in tien rijen</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Opgegeven</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Gesloten tijdens het spel</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Niet afgemaakt: het programma stopte midden in het spel</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Spel van de dag van %1, in moeilijke modus</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Spel van de dag van %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Een willekeurig spel, in moeilijke modus</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Een willekeurig spel</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>telling</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>lijst</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>hint</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Hulp in rij %1, nooit bevestigd: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>goede plek</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>verkeerde plek</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (niet bewezen)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Gespeeld op %1 om %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Dit spel is gespeeld voordat er nabesprekingen werden bewaard.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Er is geen rij gespeeld.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Gevonden in rij %1. Als de coach zelf speelt, vindt hij deze code in rij %2.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Het spel is niet afgemaakt; de code was %1. Als de coach zelf speelt, vindt hij die in rij %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>De code %1 is niet gevonden. Als de coach zelf speelt, vindt hij die in rij %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Nabespreking</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Rijen van het spel</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Poging</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>De hulp waar je om vroeg terwijl deze rij open was</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Mogelijk
ervoor</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>De codes die vóór deze rij nog mogelijk waren</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Mogelijk
erna</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>De codes die na deze rij nog mogelijk zijn</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Kon de
code zijn</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Of de poging de code had kunnen zijn</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Over na
jouw poging</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Het aantal codes dat jouw poging gemiddeld zou overlaten</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Verwachte rijen
na de jouwe</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Het aantal rijen dat na jouw poging gemiddeld nog nodig is, als je vanaf daar zo goed mogelijk speelt met pogingen van vier verschillende cijfers, deze rij meegeteld</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Poging van
de coach</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>De poging van vier verschillende cijfers die vanaf hier de minste verwachte rijen nodig heeft</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Verwachte rijen
na die van de coach</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Het aantal rijen dat na de poging van de coach gemiddeld nog nodig is, deze rij meegeteld: het minste dat met pogingen van vier verschillende cijfers mogelijk is</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Jouw poging
kost</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>De verwachte rijen die jouw poging meer kost dan die van de coach</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Ouder spel</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Ouder spel</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Nieuwer spel</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Nieuwer spel</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Kopieert de tekst om te delen van dit spel naar het klembord: de markeringen van de rijen, zonder cijfers.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Jouw score: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, waarvan %2 niet afgemaakt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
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
        <translation>Quorvane - Statistieken</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle spellen</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Gewonnen zonder hulp</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Spellen gewonnen zonder om een telling, lijst of hint te vragen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Winstpercentage</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Gemiddelde winnende rij</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Beste rij zonder hulp</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Het kleinste aantal rijen voor een winst zonder hulp</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Snelste winst zonder hulp</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>De kortste tijd voor een winst zonder hulp</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Huidige winstreeks</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Langste winstreeks</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Spellen van de dag</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Gespeelde dagen</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>De dagen waarvan het spel gespeeld is</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Gewonnen dagen</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>De dagen waarvan het spel gewonnen is</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Huidige dagenreeks</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Dagen achter elkaar gewonnen tot en met vandaag, of tot en met gisteren zolang je het spel van de dag nog moet spelen</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Beste dagenreeks</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>De meeste dagen achter elkaar gewonnen</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Gespeeld in moeilijke modus</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Spellen waarin OK alleen pogingen aannam die de code konden zijn</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Gewonnen in moeilijke modus</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Gewonnen spellen per rij</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Gewonnen dagen per rij</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Score na elk spel</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nog geen spellen</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>De spelgeschiedenis is in gebruik. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>De spelgeschiedenis is geschreven door een nieuwere versie van Quorvane. Deze versie laat die ongemoeid.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>De spelgeschiedenis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Nieuwe geschiedenis beginnen</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Zet de onleesbare spelgeschiedenis opzij zonder die te wissen, en begint een nieuwe, lege.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Het helpbestand bestaat niet. Neem contact op met TELMORANS.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : Help</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Het helpbestand kan niet worden geopend: er staat geen programma op het systeem dat het kan tonen (een pdf-viewer).

Het helpbestand staat hier:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Server niet bereikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : Internetverbinding vereist</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Er is een actieve internetverbinding nodig.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Update</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Het zoeken naar updates kon de download niet opslaan, omdat “%1” een koppeling, een map of iets anders dan een gewoon bestand is. Daar is niets aan veranderd.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Update - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Updates beschikbaar. Stuur een e-mail voor de downloadlink.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Geen updates beschikbaar.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Cijfers</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Dubbelklik om te kiezen </translation>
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
        <translation>WELKOM BIJ TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-mail: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : Spel van de dag</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>De spelgeschiedenis is in gebruik. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Het spel van de dag wordt bijgehouden in de spelgeschiedenis, en die kan niet worden gelezen. Bestand &gt; Statistieken... biedt aan een nieuwe te beginnen.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>De spelgeschiedenis is geschreven door een nieuwere versie van Quorvane, die deze versie niet kan lezen: daardoor is niet te zien of het spel van de dag al gespeeld is.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Je hebt het spel van de dag gespeeld; morgen komt het volgende.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Het resultaat kopiëren om te delen?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Het spel van de dag kan nu niet beginnen: de spelgeschiedenis, waarin het als gespeeld wordt bijgehouden, is in gebruik door een ander programma. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Het spel van de dag kan niet beginnen: het wordt als gespeeld bijgehouden in de spelgeschiedenis, en daarin kan niet worden geschreven (die is alleen-lezen, of de schijf is vol).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Het spel van de dag kan niet beginnen: het wordt als gespeeld bijgehouden in de spelgeschiedenis, en die kan niet worden gelezen. Bestand &gt; Statistieken... biedt aan een nieuwe te beginnen.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Spel van de dag: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 hint</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 telling</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n telling</numerusform>
            <numerusform>%n tellingen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 lijst</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n lijst</numerusform>
            <numerusform>%n lijsten</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two kinds of help used: &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>niet afgemaakt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, spel van de dag van %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, een willekeurig spel: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Speeltijd: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Moeilijke modus</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Hulp: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane is al geopend. / Start “Quorvane herstellen” vanuit het startmenu.</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : FOUT</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Start “Quorvane herstellen” via Start &gt; Alle programma&apos;s. / Geïnstalleerde bestanden ontbreken. Contact: TELMORANS<byte value="xd"/>
*Voer dit programma uit als administrator.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>De spelgeschiedenis is in gebruik door een ander programma.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Er kan niet in de spelgeschiedenis worden geschreven: die is alleen-lezen, of de schijf is vol.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>De spelgeschiedenis kan niet worden gelezen. Bestand &gt; Statistieken... biedt aan een nieuwe te beginnen.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Rij %1, markering %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, rij %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : FOUT</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Voer dit programma uit als administrator.<byte value="xd"/>
Start “Repair TELM-NVS Module” via Start &gt; Alle programma&apos;s. / Geïnstalleerde bestanden ontbreken. Contact: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Bestanden ontbreken</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Geïnstalleerde bestanden ontbreken</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Je hebt hetzelfde cijfer meer dan eens gekozen. De uitslag klopt dan misschien maar gedeeltelijk. Toch doorgaan?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Rij %1: %2 op de goede plek, %3 op een verkeerde plek</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Opgegeven: de code was %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : Spelgeschiedenis</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>GEVONDEN!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Cijfer %1 van de code: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Cijfer %1 van de code: verborgen</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Rij %1, vak %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Rij %1, vak %2: leeg</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Rij %1, markering %2: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Je score kon niet worden opgeslagen: het scorebestand kon niet worden gelezen en ook niet onder een andere naam worden bewaard. Het blijft zoals het is:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Je scorebestand kon niet worden gelezen. Het wordt bewaard als
%1
en je score wordt in een nieuw scorebestand opgeslagen.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Dit spel kon niet in de spelgeschiedenis worden vastgelegd: de statistieken en de nabespreking laten niet zien hoe het afliep.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Rij %1: %2 op de goede plek, %3 op een verkeerde plek. Gevonden in rij %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Rij %1: %2 op de goede plek, %3 op een verkeerde plek. Niet gevonden: de code was %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Je keuze kon niet worden bewaard voor de volgende keer.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Je score kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 houdt de score die er al in stond.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Het bestand of de map waarin het staat is alleen-lezen.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Op de plek van het bestand staat een map.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Het bestand is een koppeling naar een bestand dat niet van jou is of niet in je persoonlijke map staat, en via zo&apos;n koppeling schrijft het spel niet.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>De map van het bestand ontbreekt.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Het systeem kon het bestand niet schrijven.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>De volgorde van de markeringen telt: ze staan voor de cijfers van de code in de volgorde van de code, één voor elk cijfer dat in de poging zit, tegen de linkerkant aan; niet in de volgorde van de cijfers in de poging.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : Nog mogelijke codes</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Codes die passen bij alle rijen die je tot nu toe hebt gespeeld: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Als je alleen het aantal markeringen leest, laten de rijen er %1 over.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>De codes die passen bij alle rijen die je tot nu toe hebt gespeeld:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>Als je alleen naar het aantal markeringen kijkt, past deze poging bij elke rij; als je ook naar hun volgorde kijkt, niet.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : Moeilijke modus</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Codes die passen bij alle rijen die je tot nu toe hebt gespeeld: %1. Wil je ze zien?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>groen</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>rood</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Deze poging bevat de %1 meer dan eens, maar de vier cijfers van de code zijn allemaal verschillend.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>Rij %1 toonde %2; als deze poging de code was geweest, had die %3 getoond.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Quorvane wordt hersteld</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane draait, dus er valt niets te herstellen. Er is niets veranderd.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Gekopieerd.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>De spelgeschiedenis is in gebruik. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>De spelgeschiedenis is geschreven door een nieuwere versie van Quorvane. Deze versie laat die ongemoeid.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>De spelgeschiedenis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nog geen spellen</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Wordt berekend</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>De coach berekent de verwachte rijen...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>De berekeningen van de coach zijn klaar.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Geen spellen.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>De score na 1 spel: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>De score na %Ln spel: %1 na het eerste, %2 na het laatste, laagste %3, hoogste %4.</numerusform>
            <numerusform>De score na elk van de %Ln spellen: %1 na het eerste, %2 na het laatste, laagste %3, hoogste %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Cijfer %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Cijfer %1, uitgesloten</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Cijfer %1, in de code</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>E-mail: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Geen rijen.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Rij %1: geen gewonnen spellen.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Rij %1: 1 gewonnen spel.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Rij %1: %Ln gewonnen spel.</numerusform>
            <numerusform>Rij %1: %Ln gewonnen spellen.</numerusform>
        </translation>
    </message>
</context>
</TS>
