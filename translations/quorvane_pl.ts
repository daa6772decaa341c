<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Czas gry: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Gra Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>dobra cyfra, złe miejsce</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>dobra cyfra, dobre miejsce</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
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
        <translation>Czas gry: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Szyfr</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Rozpocznij nową grę</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Nie zgadnę, poddaję się</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>Poddaj &amp;się</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Czas na logikę</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Twoje punkty:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>___Wskazówki___</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Kliknij, aby otrzymać wskazówki</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Cyfra nie na miejscu</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Cyfra na miejscu</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Zakończ grę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Wyjdź </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Znaczniki z kształtami</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statystyki...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Analiza ostatniej gry...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Gra dnia</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Paleta cyfr</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Przywraca paletę cyfr albo przenosi ją na wierzch</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Możliwe szyfry...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Tryb trudny</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>dobra cyfra, dobre miejsce</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>dobra cyfra, złe miejsce</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>Liczy się kolejność znaczników: każdy odpowiada jednej cyfrze szyfru zawartej w próbie; są ułożone w kolejności cyfr szyfru od lewej i dosunięte do lewej, a kolejność cyfr w próbie nie ma na nią wpływu.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS: Wymagane uprawnienia administratora</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Prawy przycisk na ikonie Quorvane na pulpicie -&gt; Właściwości -&gt; karta Zgodność -&gt; zaznacz pole, wybierz Windows 95 -&gt; w sekcji Poziom uprawnień zaznacz [Uruchom ten program jako administrator] -&gt; [Zastosuj] -&gt; [Zmień ustawienia dla wszystkich użytkowników] -&gt; w nowym oknie powtórz to samo: zaznacz pole, wybierz Windows 2000 -&gt; [Uruchom ten program jako administrator] -&gt; [Zastosuj] -&gt; [Zmień ustawienia dla wszystkich użytkowników] -&gt; [Zastosuj] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS: Naprawa Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Kliknij, aby naprawić Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Wygrana w rzędzie %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Nie odgadnięto w dziesięciu rzędach</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Poddana</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Zamknięta w trakcie gry</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Nieukończona: program przerwał działanie w trakcie gry</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Gra dnia: %1, w trybie trudnym</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Gra dnia: %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Gra losowa, w trybie trudnym</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Gra losowa</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>zliczenie</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>lista</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Pomoc w niezatwierdzonym rzędzie %1: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>na miejscu</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>nie na miejscu</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (bez dowodu)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Rozegrana: %1, godz. %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Ta gra odbyła się, zanim zaczęto zapisywać analizy.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Nie rozegrano żadnego rzędu.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Szyfr odgadnięty w rzędzie %1. Trener, grając sam, odgaduje go w rzędzie %2.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Gra nie została ukończona; szyfr to %1. Trener, grając sam, odgaduje go w rzędzie %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Szyfr %1 nie został odgadnięty. Trener, grając sam, odgaduje go w rzędzie %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Analiza</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Rzędy gry</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rząd</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>Pomoc, o którą poproszono, gdy ten rząd był otwarty</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Możliwe
przed</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Szyfry jeszcze możliwe przed tym rzędem</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Możliwe
po</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Szyfry jeszcze możliwe po tym rzędzie</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Mogła być
szyfrem</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Czy próba mogła być szyfrem</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Twoja próba
zostawia</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Ile szyfrów zostawiłaby średnio twoja próba</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Oczekiwane rzędy
po twojej</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Ile rzędów trzeba średnio po twojej próbie, wliczając ten rząd, przy najlepszej dalszej grze próbami z czterech różnych cyfr</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Próba
trenera</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Próba z czterech różnych cyfr, po której od tego miejsca oczekuje się najmniej rzędów</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Oczekiwane rzędy
po próbie trenera</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Ile rzędów trzeba średnio po próbie trenera, wliczając ten rząd: najmniej, ile się da wśród prób z czterech różnych cyfr</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Twoja próba
kosztuje</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>O ile więcej oczekiwanych rzędów kosztuje twoja próba niż próba trenera</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Starsza gra</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Starsza gra</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Nowsza gra</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Nowsza gra</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Kopiuj &amp;wynik</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Kopiuje do schowka tekst tej gry do udostępnienia: znaczniki jej rzędów, bez żadnej cyfry.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Twoje punkty: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, w tym nieukończone: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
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
        <translation>Quorvane - Statystyki</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Wygrane gry</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Wygrane bez pomocy</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Gry wygrane bez proszenia o zliczenie, listę czy podpowiedź</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Średni rząd wygranej</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Najlepszy rząd bez pomocy</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Najmniejsza liczba rzędów w wygranej bez pomocy</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Najszybsza wygrana bez pomocy</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Najkrótszy czas wygranej bez pomocy</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Obecna seria wygranych</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Najdłuższa seria wygranych</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Gry dnia</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Rozegrane dni</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Dni, w których rozegrano grę dnia</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Wygrane dni</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Dni, w których wygrano grę dnia</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Obecna seria dni</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Kolejne wygrane dni aż do dziś albo do wczoraj, jeśli dzisiejsza gra dnia jest jeszcze przed tobą</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Najlepsza seria dni</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Najwięcej kolejnych wygranych dni</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Rozegrane w trybie trudnym</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Gry, w których przycisk OK przyjmował tylko próby mogące być szyfrem</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Wygrane w trybie trudnym</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Wygrane według rzędów</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Wygrane dni według rzędów</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Punkty po każdej grze</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nie ma jeszcze żadnych gier</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Historia gier jest w użyciu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Historię gier zapisała nowsza wersja Quorvane. Ta wersja pozostawia ją bez zmian.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Nie można odczytać historii gier.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Zacznij nową historię</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Odkłada nieczytelną historię na bok, zachowując ją, i zaczyna nową, pustą.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Brak pliku pomocy. Skontaktuj się z firmą TELMORANS</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS: Pomoc</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Nie można otworzyć pliku pomocy: w systemie nie ma programu, który by go wyświetlił (przeglądarki PDF).

Plik pomocy:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Serwer nie odpowiada, spróbuj później.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS: Wymagane połączenie z internetem</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Wymagane jest aktywne połączenie z internetem.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS: Aktualizacja</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Sprawdzanie aktualizacji nie mogło zapisać pobranego pliku, ponieważ „%1” jest dowiązaniem, folderem lub czymś innym niż zwykły plik. Pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS: Aktualizacja - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Dostępne są aktualizacje. Napisz e-mail, a otrzymasz link do ich pobrania.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Paleta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Kliknij dwukrotnie, aby wybrać </translation>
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
        <translation>TELMORANS WITA</translation>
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
        <translation>TELMORANS: Gra dnia</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Historia gier jest w użyciu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Gra dnia jest zapisywana w historii gier, której nie można odczytać. W menu Plik &gt; Statystyki... można zacząć nową.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>Historię gier zapisała nowsza wersja Quorvane i ta wersja nie może jej odczytać: nie wiadomo więc, czy dzisiejsza gra dnia została rozegrana.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Dzisiejsza gra dnia jest już za tobą; następna jutro.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Skopiować wynik, aby go udostępnić?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Gra dnia nie może się teraz rozpocząć: historia gier, w której jest zapisywana jako rozegrana, jest używana przez inny program. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Gra dnia nie może się rozpocząć: jest zapisywana jako rozegrana w historii gier, do której nie można zapisywać (jest tylko do odczytu albo dysk jest pełny).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Gra dnia nie może się rozpocząć: jest zapisywana jako rozegrana w historii gier, której nie można odczytać. W menu Plik &gt; Statystyki... można zacząć nową.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Gra dnia: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 podpowiedź</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n podpowiedź</numerusform>
            <numerusform>%n podpowiedzi</numerusform>
            <numerusform>%n podpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 zliczenie</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n zliczenie</numerusform>
            <numerusform>%n zliczenia</numerusform>
            <numerusform>%n zliczeń</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 lista</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n listy</numerusform>
            <numerusform>%n list</numerusform>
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
        <translation>nieukończona</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nie odgadnięto</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, gra dnia %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, gra losowa: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Czas gry: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Tryb trudny</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Pomoc: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane już działa. / Uruchom narzędzie „Naprawa Quorvane” z menu Start.</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: BŁĄD</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Uruchom narzędzie „Naprawa Quorvane” z menu Start &gt; Wszystkie programy. / Brak zainstalowanych plików. Kontakt: TELMORANS<byte value="xd"/>
*Uruchom ten program jako administrator.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Historia gier jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Nie można zapisać historii gier: jest tylko do odczytu albo dysk jest pełny.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Nie można odczytać historii gier. W menu Plik &gt; Statystyki... można zacząć nową.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Rząd %1, znacznik %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, rząd %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: BŁĄD</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Uruchom ten program jako administrator.<byte value="xd"/>
Uruchom narzędzie „Naprawa Quorvane” z menu Start &gt; Wszystkie programy. / Brak zainstalowanych plików. Kontakt: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Brak plików</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Brak zainstalowanych plików</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>W próbie powtarzają się cyfry. Wskazówki mogą być wtedy tylko częściowo prawdziwe. Kontynuować?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Rząd %1 – na miejscu: %2, nie na miejscu: %3</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Gra poddana: szyfr to %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS: Historia gier</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>UDAŁO SIĘ!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Cyfra szyfru %1: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Cyfra szyfru %1: zakryta</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Rząd %1, pole %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Rząd %1, pole %2: puste</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Rząd %1, znacznik %2: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Nie można zapisać punktów: pliku punktów nie dało się odczytać ani zachować pod inną nazwą. Pozostaje bez zmian:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Nie można odczytać pliku punktów. Zachowano go jako
%1
a punkty są zapisywane w nowym pliku punktów.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Nie można zapisać tej gry w historii gier: statystyki i analiza nie pokażą, jak się zakończyła.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Rząd %1 – na miejscu: %2, nie na miejscu: %3. Szyfr odgadnięty w rzędzie %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Rząd %1 – na miejscu: %2, nie na miejscu: %3. Nie odgadnięto: szyfr to %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Nie można zachować twojego wyboru do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Nie można zapisać punktów.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>W pliku %1 pozostaje poprzedni stan punktów.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Plik lub jego folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>W miejscu pliku znajduje się folder.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Plik jest dowiązaniem do pliku, który nie należy do ciebie albo nie leży w twoim folderze domowym, a gra nie zapisuje przez takie dowiązania.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Folder pliku nie istnieje.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>System nie mógł go zapisać.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>Liczy się kolejność znaczników: odpowiadają cyfrom szyfru w jego kolejności, po jednym na każdą cyfrę zawartą w próbie, i są dosunięte do lewej; nie idą w kolejności cyfr próby.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS: Możliwe szyfry</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Szyfry pasujące do wszystkich rozegranych dotąd rzędów: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Gdyby brać pod uwagę tylko liczbę znaczników, możliwych szyfrów byłoby: %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Szyfry pasujące do wszystkich rozegranych dotąd rzędów:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>Według samej liczby znaczników ta próba pasowałaby do każdego rzędu, ale według ich kolejności – nie.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS: Tryb trudny</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Szyfry pasujące do wszystkich rozegranych dotąd rzędów: %1. Wyświetlić je?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>pusty</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Ta próba zawiera cyfrę %1 więcej niż raz, a wszystkie cztery cyfry szyfru są różne.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>Rząd %1 pokazał: %2; gdyby ta próba była szyfrem, pokazałby: %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS: Naprawianie Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane działa, więc nie ma czego naprawiać. Niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Historia gier jest w użyciu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Historię gier zapisała nowsza wersja Quorvane. Ta wersja pozostawia ją bez zmian.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Nie można odczytać historii gier.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nie ma jeszcze żadnych gier</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Trwa obliczanie</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Trener oblicza oczekiwane rzędy...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Obliczenia trenera są gotowe.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Brak gier.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Punkty po 1 grze: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Punkty po %Ln grze: %1 po pierwszej, %2 po ostatniej, najmniej %3, najwięcej %4.</numerusform>
            <numerusform>Punkty po każdej z %Ln gier: %1 po pierwszej, %2 po ostatniej, najmniej %3, najwięcej %4.</numerusform>
            <numerusform>Punkty po każdej z %Ln gier: %1 po pierwszej, %2 po ostatniej, najmniej %3, najwięcej %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Cyfra %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Cyfra %1, wykluczona</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Cyfra %1, jest w szyfrze</translation>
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
        <translation>Brak rzędów.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Rząd %1: brak wygranych.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Rząd %1: 1 wygrana.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Rząd %1: %Ln wygrana.</numerusform>
            <numerusform>Rząd %1: %Ln wygrane.</numerusform>
            <numerusform>Rząd %1: %Ln wygranych.</numerusform>
        </translation>
    </message>
</context>
</TS>
