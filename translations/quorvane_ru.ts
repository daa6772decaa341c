<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Время игры: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Игра Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>верная цифра, не на месте</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>верная цифра, на месте</translation>
    </message>
    <message>
        <source>none</source>
        <translation>пусто</translation>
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
        <translation>Время игры: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Загаданное число</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Не могу угадать, сдаюсь</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Сдаться</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Думайте логически</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Ваш счёт:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>____Ответ____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Нажмите, чтобы получить ответ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Цифра не на месте</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Цифра на месте</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Нет</translation>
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
        <translation> Выйти из игры</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Выход </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Метки разной формы</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Разбор последней игры...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Игра дня</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Панель цифр</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Возвращает панель цифр или выводит её на передний план</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Возможные числа...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Сложный режим</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>верная цифра, на месте</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>верная цифра, не на месте</translation>
    </message>
    <message>
        <source>none</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>Порядок меток важен: по одной метке на каждую цифру загаданного числа, которая есть в попытке, в порядке цифр загаданного числа слева направо, все метки сдвинуты влево; от порядка цифр попытки он не зависит.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : Запуск от имени администратора</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Щёлкните правой кнопкой значок Quorvane на рабочем столе -&gt; Свойства -&gt; вкладка «Совместимость» -&gt; флажок и Windows 95 -&gt; в «Уровне прав» отметьте [Выполнять эту программу от имени администратора] -&gt; [Применить] -&gt; [Изменить параметры для всех пользователей] -&gt; в открывшемся окне повторите то же: флажок и Windows 2000 -&gt; [Выполнять эту программу от имени администратора] -&gt; [Применить] -&gt; [Изменить параметры для всех пользователей] -&gt; [Применить] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS : Восстановление</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Нажмите, чтобы восстановить Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Победа в ряду %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Не найдено за десять рядов</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Вы сдались</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Окно закрыто во время игры</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Игра не завершена: работа программы прервалась</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Игра дня за %1, в сложном режиме</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Игра дня за %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Случайная игра, в сложном режиме</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Случайная игра</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>подсчёт</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>список</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Помощь в непроверенном ряду %1: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>на месте</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>не на месте</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>меток нет</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (не доказано)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Сыграна: %1, %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Эта игра сыграна до того, как начали сохраняться разборы.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Не сыграно ни одного ряда.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Найдено в ряду %1. Тренер нашёл бы это число в ряду %2.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Игра не завершена; загаданное число — %1. Тренер нашёл бы его в ряду %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Загаданное число %1 не найдено. Тренер нашёл бы его в ряду %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Разбор</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Ряды игры</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Попытка</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>Помощь, запрошенная, пока этот ряд был открыт</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Вариантов
до</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Сколько загаданных чисел было ещё возможно перед этим рядом</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Вариантов
после</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Сколько загаданных чисел было ещё возможно после этого ряда</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Могла
подойти</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Могла ли попытка оказаться загаданным числом</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Ваша попытка
оставляет</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Сколько загаданных чисел в среднем оставила бы ваша попытка</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Рядов в среднем
после вашей</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Сколько рядов, включая этот, в среднем ещё понадобится после вашей попытки, если дальше играть наилучшим образом попытками из четырёх разных цифр</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Попытка
тренера</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Попытка из четырёх разных цифр, после которой отсюда в среднем нужно меньше всего рядов</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Рядов в среднем
после тренера</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Сколько рядов, включая этот, в среднем ещё понадобится после попытки тренера: меньше всего среди попыток из четырёх разных цифр</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Ваша попытка
стоит</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>На сколько рядов в среднем ваша попытка дороже попытки тренера</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Предыдущая</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Предыдущая игра</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Следующая</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Следующая игра</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Копировать результат</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Копирует в буфер обмена текст об этой игре, чтобы им поделиться: метки её рядов, без единой цифры.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Ваш счёт: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, из них не завершено: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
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
        <translation>Все игры</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Сыграно игр</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Выиграно игр</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Выиграно без помощи</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Игры, выигранные без подсчёта, списка или подсказки</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Доля побед</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Средний ряд победы</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Лучший ряд без помощи</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Наименьшее число рядов в победе без помощи</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Самая быстрая победа без помощи</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Наименьшее время победы без помощи</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Текущая серия побед</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Самая длинная серия побед</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Игры дня</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Сыграно дней</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Дни, в которые сыграна игра дня</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Выиграно дней</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Дни, в которые выиграна игра дня</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Текущая серия дней</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Дни, выигранные подряд по сегодняшний день или по вчерашний, если сегодняшняя игра дня ещё не сыграна</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Лучшая серия дней</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Наибольшее число дней, выигранных подряд</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Сыграно в сложном режиме</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Игры, в которых кнопка OK принимала только попытки, способные оказаться загаданным числом</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Выиграно в сложном режиме</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Победы по рядам</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Выигранные дни по рядам</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Счёт после каждой игры</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Игр пока нет</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>История игр сейчас занята. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>История игр записана более новой версией Quorvane. Эта версия оставляет её без изменений.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Не удаётся прочитать историю игр.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Начать новую историю</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Откладывает нечитаемую историю игр (не удаляя её) и начинает новую, пустую.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Файл справки не найден. Обратитесь в TELMORANS.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : Справка</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Не удаётся открыть файл справки: в системе нет программы для просмотра PDF.

Файл справки:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Сервер недоступен. Попробуйте позже.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : Требуется подключение к Интернету</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Требуется активное подключение к Интернету.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Обновление</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Проверке обновлений не удалось сохранить загруженный файл: «%1» — это ссылка, папка или что-то иное, но не обычный файл. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Обновление - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Доступны обновления. Напишите нам по электронной почте, чтобы получить ссылку для загрузки.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Обновлений нет.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Цифры</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Дважды щёлкните, чтобы выбрать </translation>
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
        <translation>ВАС ПРИВЕТСТВУЕТ TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Эл. почта: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : Игра дня</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>История игр сейчас занята. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Игра дня хранится в истории игр, а её не удаётся прочитать. В окне «Файл &gt; Статистика...» можно начать новую историю.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>История игр записана более новой версией Quorvane, и эта версия не может её прочитать: нельзя узнать, сыграна ли сегодняшняя игра дня.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Вы уже сыграли игру дня; следующая будет завтра.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Скопировать результат, чтобы поделиться им?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Игру дня сейчас нельзя начать: история игр, где она отмечается как сыгранная, занята другой программой. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Игру дня нельзя начать: она отмечается как сыгранная в истории игр, а в историю не удаётся записать (она доступна только для чтения или диск заполнен).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Игру дня нельзя начать: она отмечается как сыгранная в истории игр, а историю не удаётся прочитать. В окне «Файл &gt; Статистика...» можно начать новую историю.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Игра дня: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 подсказка</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 подсчёт</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n подсчёт</numerusform>
            <numerusform>%n подсчёта</numerusform>
            <numerusform>%n подсчётов</numerusform>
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
            <numerusform>%n списка</numerusform>
            <numerusform>%n списков</numerusform>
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
        <translation>не завершена</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, игра дня за %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, случайная игра: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Время игры: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Сложный режим</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Помощь: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Игра Quorvane уже открыта. / Запустите «Восстановление Quorvane» из меню «Пуск».</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : ОШИБКА</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Запустите «Восстановление Quorvane» через «Пуск &gt; Все программы». / Установленные файлы отсутствуют. Обратитесь в TELMORANS.<byte value="xd"/>
*Запустите эту программу от имени администратора.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>История игр занята другой программой.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Не удаётся записать историю игр: она доступна только для чтения или диск заполнен.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Не удаётся прочитать историю игр. В окне «Файл &gt; Статистика...» можно начать новую.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Ряд %1, метка %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, ряд %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : ОШИБКА</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Запустите эту программу от имени администратора.<byte value="xd"/>
Запустите «Repair TELM-NVS Module» через «Пуск &gt; Все программы». / Установленные файлы отсутствуют. Контакт: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Файлы отсутствуют</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Установленные файлы отсутствуют</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Вы выбрали одинаковые цифры. Ответ может оказаться верным лишь отчасти. Продолжить?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Ряд %1: на месте %2, не на месте %3</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Вы сдались: загаданное число — %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : История игр</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>УГАДАЛИ!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Цифра %1 загаданного числа: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Цифра %1 загаданного числа: скрыта</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Ряд %1, клетка %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Ряд %1, клетка %2: пусто</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Ряд %1, метка %2: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Не удалось сохранить счёт: файл счёта не удаётся прочитать, а сохранить его под другим именем тоже не удалось. Он оставлен как есть:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Не удаётся прочитать файл счёта. Он сохранён как
%1
а ваш счёт записывается в новый файл счёта.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Эту игру не удалось записать в историю игр: статистика и разбор не покажут, чем она закончилась.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Ряд %1: на месте %2, не на месте %3. Найдено в ряду %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Ряд %1: на месте %2, не на месте %3. Не найдено: загаданное число — %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Не удалось сохранить ваш выбор до следующего запуска.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Не удалось сохранить счёт.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>В файле %1 остаётся прежний счёт.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Файл или его папка доступны только для чтения.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>На месте файла находится папка.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Файл — это ссылка на файл, который вам не принадлежит или лежит вне вашей домашней папки, а игра не записывает через такие ссылки.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Нет папки, в которой должен лежать файл.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Системе не удалось записать файл.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>Порядок меток важен: они соответствуют цифрам загаданного числа в его порядке, по одной на каждую цифру, которая есть в попытке, и сдвинуты влево; порядок цифр попытки здесь ни при чём.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : Возможные числа</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Чисел, подходящих ко всем сыгранным рядам: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Если учитывать только количество меток, ряды оставили бы %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Числа, подходящие ко всем сыгранным рядам:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>По одному лишь количеству меток эта попытка подошла бы ко всем рядам, но по их порядку — нет.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : Сложный режим</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Чисел, подходящих ко всем сыгранным рядам: %1. Показать их список?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>зелёная</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>красная</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>пустая</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>В этой попытке цифра %1 встречается больше одного раза, а все четыре цифры загаданного числа разные.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>Ряд %1 показал: %2; будь эта попытка загаданным числом, он показал бы: %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Восстановление...</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Игра Quorvane запущена, поэтому восстанавливать нечего. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Скопировано.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>История игр сейчас занята. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>История игр записана более новой версией Quorvane. Эта версия оставляет её без изменений.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Не удаётся прочитать историю игр.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Игр пока нет</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Вычисляется</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Тренер рассчитывает, сколько рядов понадобится...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Расчёты тренера завершены.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Игр нет.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Счёт после 1 игры: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Счёт после каждой из %Ln игры: после первой — %1, после последней — %2, наименьший — %3, наибольший — %4.</numerusform>
            <numerusform>Счёт после каждой из %Ln игр: после первой — %1, после последней — %2, наименьший — %3, наибольший — %4.</numerusform>
            <numerusform>Счёт после каждой из %Ln игр: после первой — %1, после последней — %2, наименьший — %3, наибольший — %4.</numerusform>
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
        <translation>Цифра %1, исключена</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Цифра %1, есть в загаданном числе</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Рядов нет.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Ряд %1: побед нет.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Ряд %1: 1 победа.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Ряд %1: %Ln победа.</numerusform>
            <numerusform>Ряд %1: %Ln победы.</numerusform>
            <numerusform>Ряд %1: %Ln побед.</numerusform>
        </translation>
    </message>
</context>
</TS>
