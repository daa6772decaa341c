<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Tiempo empleado: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - El juego Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>cifra correcta, lugar incorrecto</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>cifra correcta, lugar correcto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin pista</translation>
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
        <translation>Tiempo empleado:  0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Número secreto</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>No lo adivino, me rindo</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Piensa con lógica</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Tu puntuación:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>____Pistas____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Haz clic para ver las pistas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Mal colocada</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Bien colocada</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Ninguna</translation>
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
        <translation> Salir del juego</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Salir </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Indicadores con formas</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Revisar última partida...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Partida del día</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Números secretos aún posibles...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Modo difícil</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Bandeja de cifras</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Trae de vuelta la bandeja de cifras, o la pone delante</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>cifra correcta, lugar correcto</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>cifra correcta, lugar incorrecto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin pista</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>El orden de los indicadores cuenta: un indicador por cada dígito del número secreto que contiene el intento, en el orden de los dígitos del secreto desde la izquierda, juntos a la izquierda; el orden de los dígitos del intento no lo fija.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS: hay que ejecutarlo como administrador</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Clic derecho en el icono de Quorvane del escritorio-&gt;Propiedades -&gt; pestaña Compatibilidad-&gt;marca la casilla y elige Windows 95-&gt;en Nivel de privilegio, marca [Ejecutar este programa como administrador]-&gt;botón [Aplicar]-&gt;[Cambiar la configuración para todos los usuarios]-&gt; se abre el cuadro para todos los usuarios-&gt;repite allí lo mismo, es decir, marca la casilla y elige Windows 2000-&gt;en Nivel de privilegio, marca [Ejecutar este programa como administrador]-&gt;botón [Aplicar]-&gt;[Cambiar la configuración para todos los usuarios]-&gt;[Aplicar]-&gt;[Aceptar]-&gt; [Aceptar].</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS: Reparar Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Haz clic para reparar Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Ganada en la fila %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>No resuelta en diez filas</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abandonada</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Cerrada en plena partida</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Jugada el %1 a las %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Esta partida se jugó antes de que se guardaran los datos para revisarla.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>No se jugó ninguna fila.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Encontrado en la fila %1. El tutor, jugando por su cuenta, encuentra este número secreto en la fila %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>El número secreto, %1, no se encontró. El tutor, jugando por su cuenta, lo encuentra en la fila %2.</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>fuera de sitio</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (sin demostrar)</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Partida del día %1, en modo difícil</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Partida del día %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Una partida al azar, en modo difícil</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Una partida al azar</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>recuento</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>lista</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>sugerencia</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Ayuda en la fila %1, nunca enviada: %2</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Sin terminar: el juego se detuvo en plena partida</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>La partida no se terminó; el número secreto era %1. El tutor, jugando por su cuenta, lo encuentra en la fila %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Revisión</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Filas de la partida</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Posibles
antes</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Números secretos todavía posibles antes de esta fila</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Posibles
después</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Números secretos todavía posibles después de esta fila</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>¿Podía
acertar?</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Si el intento podía ser el número secreto</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Tu intento
deja</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Números secretos que dejaría tu intento, de media</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Tutor
propone</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Partida anterior</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Partida siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Filas esperadas
tras el tuyo</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Filas esperadas
tras el del tutor</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Tu intento
cuesta</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Las filas esperadas que tu intento cuesta frente al del tutor</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Las filas que aún hacen falta de media tras tu intento, jugando lo mejor posible a partir de ahí con intentos de cuatro cifras distintas, contando esta</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>El intento de cuatro cifras distintas que necesita menos filas esperadas desde aquí</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Las filas que aún hacen falta de media tras el intento del tutor, contando esta: las menos posibles entre los intentos de cuatro cifras distintas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>La ayuda pedida mientras esta fila estaba abierta</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copiar &amp;resultado</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Copia al portapapeles el texto para compartir de esta partida: los indicadores de sus filas, sin ninguna cifra.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Tu puntuación: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>none</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, sin terminar: %2</translation>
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
        <translation>Quorvane - Estadísticas</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Fila media de victoria</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Victorias por fila</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Puntuación tras cada partida</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>El historial está en uso. Inténtalo en un momento.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>No se puede leer el historial de partidas.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Nuevo historial</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Aparta el historial que no se puede leer, conservándolo, y empieza uno vacío.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>El historial de partidas lo escribió una versión más reciente de Quorvane. Esta versión lo deja como está.</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Ganadas sin ayuda</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Partidas ganadas sin pedir recuento, lista ni sugerencia</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Mejor fila sin ayuda</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Las menos filas de una victoria sin ayuda</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Victoria más rápida sin ayuda</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>El menor tiempo de una victoria sin ayuda</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Partidas del día</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Días jugados</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Los días cuya partida se jugó</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Días ganados</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Los días cuya partida se ganó</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Racha de días actual</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Días ganados seguidos hasta hoy, o hasta ayer mientras la partida del día siga pendiente</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Mejor racha de días</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>El máximo de días ganados seguidos</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Jugadas en modo difícil</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Partidas en las que Ok solo aceptaba intentos que podían ser el número secreto</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Ganadas en modo difícil</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Días ganados por fila</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>El archivo de ayuda no existe; ponte en contacto con TELMORANS</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>El servidor no responde. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS: se necesita conexión a Internet</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Se necesita una conexión activa a Internet.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS: Actualización - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Hay actualizaciones disponibles. Envía un correo electrónico para recibir el enlace de descarga.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS: Actualización</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS: Ayuda</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>No se puede abrir el archivo de ayuda: el sistema no tiene ningún programa que lo muestre (un visor de PDF).

El archivo de ayuda es:
%1</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>La búsqueda de actualizaciones no pudo guardar su descarga, porque «%1» es un enlace, una carpeta u otra cosa que no es un archivo normal. Se ha dejado tal como estaba.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Cifras</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Doble clic para elegir </translation>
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
        <translation>BIENVENIDOS A TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Correo electrónico: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS: Partida del día</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>El historial está en uso. Inténtalo en un momento.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partida del día se guarda en el historial de partidas, que no se puede leer. Archivo &gt; Estadísticas... ofrece empezar uno nuevo.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>El historial de partidas lo escribió una versión más reciente de Quorvane, que esta versión no lee: no puede saber si la partida del día se jugó.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Ya has jugado la partida del día; la próxima llega mañana.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>¿Copiar el resultado para compartirlo?</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Partida del día: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>La partida del día no puede empezar ahora: el historial de partidas, donde se anota como jugada, lo está usando otro programa. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>La partida del día no puede empezar: se anota como jugada en el historial de partidas, en el que no se puede escribir (es de solo lectura o el disco está lleno).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partida del día no puede empezar: se anota como jugada en el historial de partidas, que no se puede leer. Archivo &gt; Estadísticas... ofrece empezar uno nuevo.</translation>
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
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, partida del día %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, una partida al azar: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Tiempo de juego: %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 sugerencia</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n sugerencias</numerusform>
            <numerusform>%n sugerencias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 recuento</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n recuentos</numerusform>
            <numerusform>%n recuentos</numerusform>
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
            <numerusform>%n listas</numerusform>
            <numerusform>%n listas</numerusform>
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
        <translation>Modo difícil</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>sin terminar</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane ya está abierto./ Ejecuta Reparar Quorvane desde el menú Inicio</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERROR</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Ejecuta «Reparar Quorvane» desde Inicio &gt; Todos los programas./Faltan archivos instalados. Contacto: TELMORANS<byte value="xd"/>
*Ejecuta este programa como administrador.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Fila %1, indicador %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, fila %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERROR</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Ejecuta este programa como administrador.<byte value="xd"/>
Ejecuta «Repair TELM-NVS Module» desde Inicio &gt; Todos los programas./Faltan archivos instalados. Contacto: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Ver. %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: faltan archivos</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Faltan archivos instalados</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Has elegido cifras repetidas. Las pistas resultantes pueden ser solo en parte ciertas. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Fila %1: %2 en su sitio, %3 fuera de sitio</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Te has rendido: el número secreto era %1</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Cifra secreta %1: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Cifra secreta %1: oculta</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Fila %1, casilla %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Fila %1, casilla %2: vacía</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Fila %1, indicador %2: %3</translation>
    </message>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Otro programa está usando el historial de partidas.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>No se puede escribir en el historial de partidas: es de solo lectura o el disco está lleno.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>No se puede leer el historial de partidas. Archivo &gt; Estadísticas... ofrece empezar uno nuevo.</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS: Historial de partidas</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>¡LO ENCONTRASTE!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>No se ha podido guardar tu puntuación: el archivo de puntuación no se podía leer y tampoco se ha podido conservar con otro nombre. Se deja tal como está:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>No se podía leer tu archivo de puntuación. Se conserva como
%1
y tu puntuación se guarda en un nuevo archivo de puntuación.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Esta partida no se ha podido guardar en el historial de partidas: las estadísticas y la revisión no mostrarán cómo terminó.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Fila %1: %2 en su sitio, %3 fuera de sitio. Encontrado en la fila %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Fila %1: %2 en su sitio, %3 fuera de sitio. No encontrado: el número secreto era %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>No se ha podido guardar tu elección para el próximo inicio.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>No se ha podido guardar tu puntuación.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 conserva la puntuación que tenía antes.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>El archivo o su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Hay una carpeta en el lugar del archivo.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>El archivo es un enlace a un archivo que no es tuyo o que no está en tu carpeta personal, y el juego no escribe a través de él.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Falta la carpeta del archivo.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>El sistema no ha podido escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS: Números secretos aún posibles</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Números secretos que encajan con todas las filas jugadas hasta ahora: %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Los números secretos que encajan con todas las filas jugadas hasta ahora:</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS: Modo difícil</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>El orden de los indicadores cuenta: representan los dígitos del secreto en el orden del secreto, uno por cada dígito que contiene el intento, juntos a la izquierda; no en el orden de los dígitos del intento.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Leyendo solo cuántos indicadores hay, las filas dejarían %1.</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>Según el número de indicadores solamente, este intento encajaría con cada fila; según su orden, no.</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Números secretos que encajan con todas las filas jugadas hasta ahora: %1. ¿Mostrarlos?</translation>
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
        <translation>rojo</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Este intento tiene el %1 más de una vez; las cuatro cifras del número secreto son todas distintas.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>La fila %1 mostró %2; si este intento fuera el número secreto, habría mostrado %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS: Reparando Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane se está ejecutando, así que no hay nada que reparar. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>El historial está en uso. Inténtalo en un momento.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>No se puede leer el historial de partidas.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>El tutor está calculando las filas esperadas...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Los cálculos del tutor están completos.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>El historial de partidas lo escribió una versión más reciente de Quorvane. Esta versión lo deja como está.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>No hay partidas.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>La puntuación tras 1 partida: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>La puntuación tras %Ln partida: %1 tras la primera, %2 tras la última, mínima %3, máxima %4.</numerusform>
            <numerusform>La puntuación tras cada una de las %Ln partidas: %1 tras la primera, %2 tras la última, mínima %3, máxima %4.</numerusform>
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
        <translation>Cifra %1, descartada</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Cifra %1, en el número secreto</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>No hay filas.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Fila %1: ninguna victoria.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Fila %1: 1 victoria.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Fila %1: %Ln victoria.</numerusform>
            <numerusform>Fila %1: %Ln victorias.</numerusform>
        </translation>
    </message>
</context>
</TS>
