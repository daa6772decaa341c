<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Час гри: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Гра Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>правильна цифра, не на місці</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>правильна цифра, на місці</translation>
    </message>
    <message>
        <source>none</source>
        <translation>порожньо</translation>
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
        <translation>Час гри: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Загадане число</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Почати нову гру</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Не можу вгадати, здаюся</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Здатися</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Здатися</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Час для логіки</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Ваш рахунок:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>__Відповідь__</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Натисніть, щоб отримати відповідь</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Цифра не на місці</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Цифра на місці</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Вийти з гри</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Вихід </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Перевірити оновлення...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Мітки різної форми</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Розбір останньої гри...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Гра дня</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копіювати результат</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Панель цифр</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Повертає панель цифр або виводить її на передній план</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Можливі числа...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Складний режим</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>правильна цифра, на місці</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>правильна цифра, не на місці</translation>
    </message>
    <message>
        <source>none</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>Порядок міток має значення: по одній мітці на кожну цифру загаданого числа, яка є в спробі, у порядку цифр загаданого числа зліва направо, усі мітки зсунуто ліворуч; від порядку цифр спроби він не залежить.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : Запуск від імені адміністратора</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Клацніть правою кнопкою значок Quorvane на робочому столі -&gt; Властивості -&gt; вкладка «Сумісність» -&gt; прапорець і Windows 95 -&gt; у «Рівні прав» позначте [Запускати цю програму від імені адміністратора] -&gt; [Застосувати] -&gt; [Змінити параметри для всіх користувачів] -&gt; у вікні, що відкриється, повторіть те саме: прапорець і Windows 2000 -&gt; [Запускати цю програму від імені адміністратора] -&gt; [Застосувати] -&gt; [Змінити параметри для всіх користувачів] -&gt; [Застосувати] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS : Відновлення</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Зачекайте...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Натисніть, щоб відновити Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Перемога в ряду %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Не знайдено за десять рядів</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Ви здалися</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Вікно закрито під час гри</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Гру не завершено: роботу програми перервано</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Гра дня за %1, у складному режимі</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Гра дня за %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Випадкова гра, у складному режимі</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Випадкова гра</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>підрахунок</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>список</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>підказка</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Допомога в неперевіреному ряду %1: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>на місці</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>не на місці</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>міток немає</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (не доведено)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Зіграно: %1, %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Цю гру зіграно ще до того, як почали зберігатися розбори.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Не зіграно жодного ряду.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Знайдено в ряду %1. Тренер знайшов би це число в ряду %2.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Гру не завершено; загадане число — %1. Тренер знайшов би його в ряду %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Загадане число %1 не знайдено. Тренер знайшов би його в ряду %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Розбір</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Ряди гри</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Спроба</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>Допомога, яку ви попросили, поки цей ряд був відкритий</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Варіантів
до</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Скільки загаданих чисел ще було можливо перед цим рядом</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Варіантів
після</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Скільки загаданих чисел ще було можливо після цього ряду</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Могла
підійти</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Чи могла спроба виявитися загаданим числом</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Ваша спроба
залишає</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Скільки загаданих чисел у середньому залишила б ваша спроба</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Рядів у середньому
після вашої</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Скільки рядів, разом із цим, у середньому ще знадобиться після вашої спроби, якщо далі грати якнайкраще спробами з чотирьох різних цифр</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Спроба
тренера</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Спроба з чотирьох різних цифр, після якої звідси в середньому потрібно найменше рядів</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Рядів у середньому
після тренера</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Скільки рядів, разом із цим, у середньому ще знадобиться після спроби тренера: найменше серед спроб із чотирьох різних цифр</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Ваша спроба
коштує</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>На скільки рядів у середньому ваша спроба дорожча за спробу тренера</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Попередня</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Попередня гра</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Наступна</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Наступна гра</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Копіювати результат</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копіювати результат</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Копіює до буфера обміну текст про цю гру, щоб ним поділитися: мітки її рядів, без жодної цифри.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Ваш рахунок: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, з них не завершено: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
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
        <translation>Quorvane - Статистика</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Усі ігри</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Зіграно ігор</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Виграно ігор</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Виграно без допомоги</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Ігри, виграні без підрахунку, списку чи підказки</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Частка перемог</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Середній ряд перемоги</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Найкращий ряд без допомоги</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Найменше рядів, за які здобуто перемогу без допомоги</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Найшвидша перемога без допомоги</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Найкоротший час, за який здобуто перемогу без допомоги</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Поточна серія перемог</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Найдовша серія перемог</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Ігри дня</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Зіграно днів</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Дні, коли зіграно гру дня</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Виграно днів</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Дні, коли виграно гру дня</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Поточна серія днів</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Дні, виграні поспіль до сьогодні або до вчора, якщо сьогоднішню гру дня ще не зіграно</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Найкраща серія днів</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Найбільше днів, виграних поспіль</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Зіграно в складному режимі</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Ігри, у яких кнопка OK приймала лише спроби, що могли бути загаданим числом</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Виграно в складному режимі</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Перемоги за рядами</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Виграні дні за рядами</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Рахунок після кожної гри</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Ігор поки немає</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Історія ігор зараз зайнята. Спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Історію ігор записано новішою версією Quorvane. Ця версія залишає її без змін.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Не вдається прочитати історію ігор.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Почати нову історію</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Відкладає історію ігор, яку не вдається прочитати (не видаляючи її), і починає нову, порожню.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Файл довідки не знайдено. Зверніться до TELMORANS.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : Довідка</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Не вдається відкрити файл довідки: у системі немає програми для перегляду PDF.

Файл довідки:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Сервер недоступний. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : Потрібне з’єднання з інтернетом</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Потрібне активне з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Оновлення</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Перевірці оновлень не вдалося зберегти завантажений файл: «%1» — це посилання, тека чи щось інше, але не звичайний файл. Його залишено без змін.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Оновлення - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Є оновлення. Напишіть нам електронною поштою, і ми надішлемо посилання для завантаження.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Оновлень немає.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Цифри</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибір</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Двічі клацніть, щоб вибрати </translation>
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
        <translation>ВІТАЄМО В TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Ел. пошта: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : Гра дня</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Історія ігор зараз зайнята. Спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Гра дня зберігається в історії ігор, яку не вдається прочитати. У вікні «Файл &gt; Статистика...» можна почати нову історію.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>Історію ігор записано новішою версією Quorvane, і ця версія не може її прочитати: неможливо з’ясувати, чи зіграно сьогоднішню гру дня.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Ви вже зіграли гру дня; наступна буде завтра.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Скопіювати результат, щоб ним поділитися?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Гру дня зараз не можна почати: історія ігор, де її позначають як зіграну, зайнята іншою програмою. Спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Гру дня не можна почати: її позначають як зіграну в історії ігор, а записати до історії не вдається (вона лише для читання або диск заповнено).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Гру дня не можна почати: її позначають як зіграну в історії ігор, яку не вдається прочитати. У вікні «Файл &gt; Статистика...» можна почати нову історію.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Гра дня: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 підказка</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n підказка</numerusform>
            <numerusform>%n підказки</numerusform>
            <numerusform>%n підказок</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 підрахунок</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n підрахунок</numerusform>
            <numerusform>%n підрахунки</numerusform>
            <numerusform>%n підрахунків</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 список</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n список</numerusform>
            <numerusform>%n списки</numerusform>
            <numerusform>%n списків</numerusform>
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
        <translation>не завершено</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не знайдено</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, гра дня за %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, випадкова гра: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Час гри: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Складний режим</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Допомога: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane уже відкрито. / Запустіть «Відновлення Quorvane» з меню «Пуск».</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : ПОМИЛКА</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Запустіть «Відновлення Quorvane» через «Пуск &gt; Усі програми». / Бракує встановлених файлів. Зверніться до TELMORANS.<byte value="xd"/>
*Запустіть цю програму від імені адміністратора.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Історія ігор зайнята іншою програмою.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Не вдається записати історію ігор: вона лише для читання або диск заповнено.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Не вдається прочитати історію ігор. У вікні «Файл &gt; Статистика...» можна почати нову.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Ряд %1, мітка %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, ряд %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : ПОМИЛКА</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Запустіть цю програму від імені адміністратора.<byte value="xd"/>
Запустіть «Repair TELM-NVS Module» через «Пуск &gt; Усі програми». / Бракує встановлених файлів. Контакт: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Версія %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Бракує файлів</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Бракує встановлених файлів</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Ви вибрали однакові цифри. Відповідь може бути правильною лише частково. Продовжити?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Ряд %1: на місці — %2, не на місці — %3</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Ви здалися: загадане число — %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : Історія ігор</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>ВГАДАЛИ!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Цифра %1 загаданого числа: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Цифра %1 загаданого числа: прихована</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Ряд %1, клітинка %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Ряд %1, клітинка %2: порожня</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Ряд %1, мітка %2: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Не вдалося зберегти рахунок: файл рахунку не вдається прочитати, а зберегти його під іншою назвою теж не вдалося. Його залишено без змін:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Не вдається прочитати файл рахунку. Його збережено як
%1
а ваш рахунок записується до нового файлу рахунку.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Цю гру не вдалося записати до історії ігор: статистика й розбір не покажуть, чим вона закінчилася.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Ряд %1: на місці — %2, не на місці — %3. Знайдено в ряду %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Ряд %1: на місці — %2, не на місці — %3. Не знайдено: загадане число — %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Не вдалося зберегти ваш вибір до наступного запуску.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Не вдалося зберегти рахунок.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>У файлі %1 залишається попередній рахунок.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заповнено.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Файл або його тека доступні лише для читання.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>На місці файлу є тека.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Файл — це посилання на файл, який вам не належить або лежить поза вашою домашньою текою, а гра не записує через такі посилання.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Теки файлу не існує.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Системі не вдалося записати файл.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>Порядок міток має значення: вони відповідають цифрам загаданого числа в його порядку, по одній на кожну цифру, яка є в спробі, і зсунуті ліворуч; порядок цифр спроби тут ні до чого.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : Можливі числа</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Чисел, які підходять до всіх зіграних рядів: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Якщо зважати лише на кількість міток, ряди залишили б %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Числа, які підходять до всіх зіграних рядів:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>За самою лише кількістю міток ця спроба підійшла б до всіх рядів, але за їхнім порядком — ні.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : Складний режим</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Чисел, які підходять до всіх зіграних рядів: %1. Показати їхній список?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>порожня</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>У цій спробі цифра %1 трапляється більше ніж один раз, а всі чотири цифри загаданого числа різні.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>Ряд %1 показав: %2; якби ця спроба була загаданим числом, він показав би: %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Відновлення...</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane зараз запущено, тож відновлювати нічого. Нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Скопійовано.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Історія ігор зараз зайнята. Спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Історію ігор записано новішою версією Quorvane. Ця версія залишає її без змін.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Не вдається прочитати історію ігор.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Ігор поки немає</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Обчислюється</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Тренер обчислює, скільки рядів знадобиться...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Розрахунки тренера завершено.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Ігор немає.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Рахунок після 1 гри: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Рахунок після кожної з %Ln гри: після першої — %1, після останньої — %2, найменший — %3, найбільший — %4.</numerusform>
            <numerusform>Рахунок після кожної з %Ln ігор: після першої — %1, після останньої — %2, найменший — %3, найбільший — %4.</numerusform>
            <numerusform>Рахунок після кожної з %Ln ігор: після першої — %1, після останньої — %2, найменший — %3, найбільший — %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Цифра %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Цифра %1, виключена</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Цифра %1, є в загаданому числі</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>Ел. пошта: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Рядів немає.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Ряд %1: перемог немає.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Ряд %1: 1 перемога.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Ряд %1: %Ln перемога.</numerusform>
            <numerusform>Ряд %1: %Ln перемоги.</numerusform>
            <numerusform>Ряд %1: %Ln перемог.</numerusform>
        </translation>
    </message>
</context>
</TS>
