<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Tempo trascorso: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Il gioco Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>cifra giusta, posto sbagliato</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>cifra giusta, posto giusto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessun indizio</translation>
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
        <translation>Tempo trascorso:  0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Numero segreto</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Non lo indovino, mi arrendo</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Arrenditi</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Arrenditi</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Inizia a ragionare</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Indizi</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>_____Indizi_____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Fai clic per avere gli indizi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Num. ok fuori posto</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Num. ok posto ok</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Esci dal gioco</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Esci </translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Segnalini con forme</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiche...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Analizza l&apos;ultima partita...</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>cifra giusta, posto giusto</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>cifra giusta, posto sbagliato</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessun indizio</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS: eseguire il programma come amministratore</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Clic destro sull&apos;icona di Quorvane sul desktop -&gt; Proprietà -&gt; scheda Compatibilità -&gt; spunta la casella e scegli Windows 95 -&gt; in Livello di privilegio spunta [Esegui questo programma come amministratore] -&gt; clic su [Applica] -&gt; clic su [Mostra impostazioni per tutti gli utenti] -&gt; si apre la compatibilità per tutti gli utenti -&gt; ripeti tutto nella scheda Compatibilità, cioè spunta la casella e scegli Windows 2000 -&gt; in Livello di privilegio spunta [Esegui questo programma come amministratore] -&gt; clic su [Applica] -&gt; clic su [Mostra impostazioni per tutti gli utenti] -&gt; [Applica] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS: Ripara Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Fai clic per riparare Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Vinta alla riga %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Non risolta in dieci righe</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abbandonata</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Chiusa durante il gioco</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Giocata %1 alle ore %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Questa partita è stata giocata prima che le analisi venissero conservate.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Nessuna riga giocata.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Trovato alla riga %1. Giocando da solo, l&apos;allenatore trova questo numero segreto alla riga %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Il numero segreto, %1, non è stato trovato. Giocando da solo, l&apos;allenatore lo trova alla riga %2.</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>al posto giusto</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>fuori posto</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (non dimostrato)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Analisi</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Righe della partita</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Tentativo</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Indizi</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Possibili
prima</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Le soluzioni ancora possibili prima di questa riga</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Possibili
poi</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Le soluzioni ancora possibili dopo questa riga</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Era
possibile</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Se il tentativo poteva essere la soluzione</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Il tuo
ne lascia</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Le soluzioni che il tuo tentativo lascerebbe, in media</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Scelta
migliore</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Partita precedente</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Successiva</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Partita successiva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Righe attese
dopo il tuo</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Righe attese
dopo l&apos;allenatore</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Il tuo
costa</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Le righe attese che il tuo tentativo costa rispetto a quello dell&apos;allenatore</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Le righe ancora necessarie in media dopo il tuo tentativo, giocando al meglio da lì in poi con tentativi di quattro cifre diverse, compresa questa</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Il tentativo di quattro cifre diverse che richiede meno righe attese da questo punto</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Le righe ancora necessarie in media dopo il tentativo dell&apos;allenatore, compresa questa: le meno possibili tra i tentativi di quattro cifre diverse</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Punteggio: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>The Quorvane - Statistics</source>
        <translation>Quorvane - Statistiche</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Riga media di vittoria</translation>
    </message>
    <message>
        <source>Best row</source>
        <translation>Riga migliore</translation>
    </message>
    <message>
        <source>Fastest win</source>
        <translation>Vittoria più rapida</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Vittorie di fila attuali</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Record di vittorie di fila</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Vittorie per riga</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Punteggio dopo ogni partita</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nessuna partita</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Lo storico è in uso. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Lo storico delle partite è illeggibile.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Nuovo storico</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Sposta da parte lo storico illeggibile, conservandolo, e ne inizia uno vuoto.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>La cronologia delle partite è stata scritta da una versione più recente di Quorvane. Questa versione la lascia com’è.</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Il file della guida non esiste, contatta TELMORANS</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Server non disponibile, riprova più tardi.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS: connessione a Internet necessaria</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>È necessaria una connessione a Internet attiva.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS: Aggiornamento - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Aggiornamenti disponibili. Invia un&apos;e-mail per ricevere il link per scaricarli</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS: Aggiornamento</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Cifre</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Doppio clic per scegliere </translation>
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
        <translation>BENVENUTI DA TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-mail: </translation>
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
        <translation>non trovato</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, partita del giorno %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, una partita a caso: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Tempo di gioco: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane è già aperto./ Avvia Ripara Quorvane dal menu Start</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERRORE</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Avvia &quot;Ripara Quorvane&quot; da Start &gt; Tutti i programmi./File installati mancanti. Contatta: TELMORANS<byte value="xd"/>
*Esegui questo programma come amministratore.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Riga %1, segnalino %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, riga %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERRORE</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Esegui questo programma come amministratore.<byte value="xd"/>
Avvia &quot;Repair TELM-NVS Module&quot; da Start &gt; Tutti i programmi./File installati mancanti. Contatta: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Ver. %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: file mancanti</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>File installati mancanti</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Hai scelto cifre uguali. Gli indizi che ne risultano potrebbero essere veri solo in parte. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Riga %1: %2 al posto giusto, %3 fuori posto</translation>
    </message>
    <message>
        <source>Found in row %1</source>
        <translation>Trovato alla riga %1</translation>
    </message>
    <message>
        <source>Not found: the secret was %1</source>
        <translation>Non trovato: il numero segreto era %1</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Partita abbandonata: il numero segreto era %1</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Cifra segreta %1: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Cifra segreta %1: nascosta</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Riga %1, casella %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Riga %1, casella %2: vuota</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Riga %1, segnalino %2: %3</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS: riparazione di Quorvane</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Lo storico è in uso. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Lo storico delle partite è illeggibile.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nessuna partita</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>In calcolo</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>L&apos;allenatore sta calcolando le righe attese...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>I dati dell&apos;allenatore sono completi.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>La cronologia delle partite è stata scritta da una versione più recente di Quorvane. Questa versione la lascia com’è.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Nessuna partita.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Il punteggio dopo 1 partita: %1.</translation>
    </message>
    <message>
        <source>The score after each of %1 games: %2 after the first, %3 after the last, lowest %4, highest %5.</source>
        <translation>Il punteggio dopo ciascuna delle %1 partite: %2 dopo la prima, %3 dopo l&apos;ultima, minimo %4, massimo %5.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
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
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>1 win</source>
        <translation>1 vittoria</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 vittorie</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>No rows.</source>
        <translation>Nessuna riga.</translation>
    </message>
</context>
</TS>
