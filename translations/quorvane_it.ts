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
        <translation>Cifra fuori posto</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Cifra a posto</translation>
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
    <message>
        <source>Today&apos;s game</source>
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Numeri segreti ancora possibili...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Modalità difficile</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Pannello delle cifre</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Riporta il pannello delle cifre, o lo porta in primo piano</translation>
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
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>L&apos;ordine dei segnalini conta: un segnalino per ogni cifra del segreto contenuta nel tentativo, nell&apos;ordine delle cifre del segreto da sinistra, accostati a sinistra; l&apos;ordine delle cifre del tentativo non lo determina.</translation>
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
        <translation>Clic destro sull&apos;icona di Quorvane sul desktop -&gt; Proprietà -&gt; scheda Compatibilità -&gt; spunta la casella e scegli Windows 95 -&gt; in Livello di privilegio spunta [Esegui questo programma come amministratore] -&gt; clic su [Applica] -&gt; clic su [Modifica impostazioni per tutti gli utenti] -&gt; si apre la compatibilità per tutti gli utenti -&gt; ripeti tutto nella scheda Compatibilità, cioè spunta la casella e scegli Windows 2000 -&gt; in Livello di privilegio spunta [Esegui questo programma come amministratore] -&gt; clic su [Applica] -&gt; clic su [Modifica impostazioni per tutti gli utenti] -&gt; [Applica] -&gt; [OK] -&gt; [OK].</translation>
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
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Partita del giorno %1, in modalità difficile</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Partita del giorno %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Una partita a caso, in modalità difficile</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Una partita a caso</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>conteggio</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>elenco</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Aiuto alla riga %1, mai inviata: %2</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Non finita: il gioco si è interrotto durante la partita</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>La partita non è stata finita; il numero segreto era %1. Giocando da solo, l&apos;allenatore lo trova alla riga %2.</translation>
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
        <translation>I numeri segreti ancora possibili prima di questa riga</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Possibili
dopo</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>I numeri segreti ancora possibili dopo questa riga</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Poteva
essere giusto</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Se il tentativo poteva essere il numero segreto</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Il tuo
lascia</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>I numeri segreti che il tuo tentativo lascerebbe, in media</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Tentativo
allenatore</translation>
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
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>L&apos;aiuto chiesto mentre questa riga era aperta</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copia &amp;risultato</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Copia negli appunti il testo da condividere di questa partita: i segnalini delle sue righe, senza alcuna cifra.</translation>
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
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, di cui non finite: %2</translation>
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
        <source>Current winning streak</source>
        <translation>Serie di vittorie attuale</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Serie di vittorie più lunga</translation>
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
        <translation>Mette da parte lo storico illeggibile, conservandolo, e ne inizia uno vuoto.</translation>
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
        <translation>Lo storico delle partite è stato scritto da una versione più recente di Quorvane. Questa versione lo lascia com&apos;è.</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tutte le partite</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Vinte senza aiuto</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Partite vinte senza chiedere conteggio, elenco o suggerimento</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Riga migliore senza aiuto</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Il minor numero di righe di una vittoria senza aiuto</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Vittoria più rapida senza aiuto</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Il tempo più breve di una vittoria senza aiuto</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Partite del giorno</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Giorni giocati</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>I giorni la cui partita è stata giocata</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Giorni vinti</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>I giorni la cui partita è stata vinta</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Serie di giorni attuale</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Giorni vinti uno dopo l&apos;altro fino a oggi, o fino a ieri finché la partita del giorno è da giocare</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Miglior serie di giorni</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Il massimo di giorni vinti uno dopo l&apos;altro</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Giocate in modalità difficile</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Partite in cui Ok accettava solo tentativi che potevano essere il numero segreto</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Vinte in modalità difficile</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Giorni vinti per riga</translation>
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
        <translation>Aggiornamenti disponibili. Invia un&apos;e-mail per ricevere il link per scaricarli.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS: Aggiornamento</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS: Guida</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Impossibile aprire il file della guida: nel sistema non c&apos;è alcun programma per mostrarlo (un visualizzatore PDF).

Il file della guida è:
%1</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>La ricerca di aggiornamenti non ha potuto salvare il download, perché «%1» è un collegamento, una cartella o qualcos&apos;altro che non è un file normale. È stato lasciato com&apos;è.</translation>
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
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS: Partita del giorno</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Lo storico è in uso. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partita del giorno è conservata nello storico delle partite, che è illeggibile. File &gt; Statistiche... propone di iniziarne uno nuovo.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>Lo storico delle partite è stato scritto da una versione più recente di Quorvane, che questa versione non legge: non può sapere se la partita del giorno è stata giocata.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Hai già giocato la partita del giorno; la prossima arriva domani.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Copiare il risultato per condividerlo?</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Partita del giorno: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>La partita del giorno non può iniziare ora: lo storico delle partite, dove viene registrata come giocata, è in uso da parte di un altro programma. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>La partita del giorno non può iniziare: viene registrata come giocata nello storico delle partite, in cui non si può scrivere (è di sola lettura, oppure il disco è pieno).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partita del giorno non può iniziare: viene registrata come giocata nello storico delle partite, che è illeggibile. File &gt; Statistiche... propone di iniziarne uno nuovo.</translation>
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
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 suggerimento</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n suggerimenti</numerusform>
            <numerusform>%n suggerimenti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 conteggio</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n conteggi</numerusform>
            <numerusform>%n conteggi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 elenco</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n elenchi</numerusform>
            <numerusform>%n elenchi</numerusform>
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
        <translation>Modalità difficile</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Aiuto: %1</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>non finito</translation>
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
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Lo storico delle partite è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Non si può scrivere nello storico delle partite: è di sola lettura, oppure il disco è pieno.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Lo storico delle partite è illeggibile. File &gt; Statistiche... propone di iniziarne uno nuovo.</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS: Storico delle partite</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>L&apos;HAI TROVATO!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Non è stato possibile salvare il punteggio: il file del punteggio non era leggibile e non è stato possibile conservarlo con un altro nome. Resta com&apos;è:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Il file del punteggio non era leggibile. È conservato come
%1
e il punteggio viene salvato in un nuovo file del punteggio.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Questa partita non è stata registrata nello storico delle partite: le statistiche e l&apos;analisi non mostreranno come è finita.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Riga %1: %2 al posto giusto, %3 fuori posto. Trovato alla riga %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Riga %1: %2 al posto giusto, %3 fuori posto. Non trovato: il numero segreto era %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Non è stato possibile conservare la scelta per il prossimo avvio.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Non è stato possibile salvare il punteggio.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 conserva il punteggio che aveva prima.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Il file o la sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Al posto del file c&apos;è una cartella.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Il file è un collegamento a un file che non è tuo o non è nella tua cartella personale, e il gioco non vi scrive attraverso.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>La cartella del file non esiste.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Il sistema non è riuscito a scrivere il file.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS: Numeri segreti ancora possibili</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Numeri segreti compatibili con tutte le righe giocate finora: %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>I numeri segreti compatibili con tutte le righe giocate finora:</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS: Modalità difficile</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>L&apos;ordine dei segnalini conta: rappresentano le cifre del segreto nell&apos;ordine del segreto, uno per ogni cifra contenuta nel tentativo, accostati a sinistra; non nell&apos;ordine delle cifre del tentativo.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Leggendo solo il numero dei segnalini, le righe ne lascerebbero %1.</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>In base al solo numero dei segnalini questo tentativo andrebbe bene per ogni riga; in base al loro ordine no.</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Numeri segreti compatibili con tutte le righe giocate finora: %1. Elencarli?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Questo tentativo contiene la cifra %1 più di una volta; le quattro cifre del numero segreto sono tutte diverse.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>La riga %1 ha mostrato %2; se questo tentativo fosse il numero segreto, avrebbe mostrato %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS: riparazione di Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane è in esecuzione, quindi non c&apos;è nulla da riparare. Non è stato modificato nulla.</translation>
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
        <translation>I calcoli dell&apos;allenatore sono terminati.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Lo storico delle partite è stato scritto da una versione più recente di Quorvane. Questa versione lo lascia com&apos;è.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiato.</translation>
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
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Il punteggio dopo %Ln partita: %1 dopo la prima, %2 dopo l&apos;ultima, minimo %3, massimo %4.</numerusform>
            <numerusform>Il punteggio dopo ciascuna delle %Ln partite: %1 dopo la prima, %2 dopo l&apos;ultima, minimo %3, massimo %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Cifra %1, esclusa</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Cifra %1, nel numero segreto</translation>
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
        <translation>Nessuna riga.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Riga %1: nessuna vittoria.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Riga %1: 1 vittoria.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Riga %1: %Ln vittoria.</numerusform>
            <numerusform>Riga %1: %Ln vittorie.</numerusform>
        </translation>
    </message>
</context>
</TS>
