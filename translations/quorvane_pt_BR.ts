<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Tempo de jogo: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - O jogo Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>dígito certo, lugar errado</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>dígito certo, lugar certo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sem pista</translation>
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
        <translation>Tempo de jogo: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Número secreto</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Começar uma nova partida</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Não consigo descobrir, desisto</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Desistir</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Pense com lógica</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Sua pontuação:</translation>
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>Clique para ver as pistas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Dígito fora do lugar</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Dígito no lugar</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Nenhum</translation>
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
        <translation> Sair do jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Sair </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Marcadores com formas</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estatísticas...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Analisar última partida...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Partida do dia</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Bandeja de dígitos</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Reabre a bandeja de dígitos ou a traz para a frente</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Números secretos ainda possíveis...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Modo difícil</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>dígito certo, lugar certo</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>dígito certo, lugar errado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sem pista</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>A ordem dos marcadores importa: um marcador para cada dígito do número secreto que está no palpite, na ordem dos dígitos do número secreto a partir da esquerda, agrupados à esquerda; a ordem dos dígitos do palpite não a define.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS: É preciso executar como administrador</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Clique com o botão direito no ícone do Quorvane na área de trabalho -&gt; Propriedades -&gt; aba Compatibilidade -&gt; marque a caixa e escolha Windows 95 -&gt; em Nível de privilégio, marque [Executar este programa como administrador] -&gt; [Aplicar] -&gt; [Alterar configurações para todos os usuários] -&gt; a caixa para todos os usuários se abre -&gt; repita ali o mesmo: marque a caixa e escolha Windows 2000 -&gt; em Nível de privilégio, marque [Executar este programa como administrador] -&gt; [Aplicar] -&gt; [Alterar configurações para todos os usuários] -&gt; [Aplicar] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS: Reparo do Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Clique para reparar o Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Vitória na linha %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Não encontrado em dez linhas</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Desistência</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Jogo fechado durante a partida</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Não terminada: o jogo parou no meio da partida</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Partida do dia %1, no modo difícil</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Partida do dia %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Uma partida aleatória, no modo difícil</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Uma partida aleatória</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>contagem</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>lista</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>dica</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Ajuda na linha %1, nunca enviada: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>no lugar</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>fora do lugar</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (não comprovado)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Jogada em %1 às %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Esta partida foi jogada antes de as análises serem salvas.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Nenhuma linha foi jogada.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Encontrado na linha %1. Jogando por conta própria, o treinador encontra este número secreto na linha %2.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>A partida não foi terminada; o número secreto era %1. Jogando por conta própria, o treinador o encontra na linha %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>O número secreto, %1, não foi encontrado. Jogando por conta própria, o treinador o encontra na linha %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Análise</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Linhas da partida</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Palpite</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>A ajuda pedida enquanto esta linha estava aberta</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Possíveis
antes</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Os números secretos ainda possíveis antes desta linha</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Possíveis
depois</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Os números secretos ainda possíveis depois desta linha</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Acerto
possível</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Se o palpite podia ser o número secreto</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Seu palpite
deixa</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Os números secretos que seu palpite deixaria, em média</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Linhas previstas
após o seu</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>As linhas ainda necessárias, em média, após o seu palpite, jogando da melhor forma a partir daí com palpites de quatro dígitos diferentes, contando esta linha</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Palpite do
treinador</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>O palpite de quatro dígitos diferentes que exige menos linhas previstas a partir daqui</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Linhas previstas
após o do treinador</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>As linhas ainda necessárias, em média, após o palpite do treinador, contando esta linha: o mínimo possível entre palpites de quatro dígitos diferentes</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Seu palpite
custa</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>As linhas previstas a mais que o seu palpite custa em relação ao do treinador</translation>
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
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Próxima partida</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Copiar resultado</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Copia para a área de transferência o texto desta partida para compartilhar: os marcadores das linhas, sem nenhum dígito.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Sua pontuação: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, não terminadas: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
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
        <translation>Quorvane - Estatísticas</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todas as partidas</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganhas</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Ganhas sem ajuda</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Partidas ganhas sem pedir contagem, lista ou dica</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Linha média de vitória</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Melhor linha sem ajuda</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>O menor número de linhas de uma vitória sem ajuda</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Vitória mais rápida sem ajuda</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>O menor tempo de uma vitória sem ajuda</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Sequência de vitórias atual</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Maior sequência de vitórias</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Partidas do dia</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Dias jogados</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Os dias em que a partida do dia foi jogada</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Dias com vitória</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Os dias em que a partida do dia foi ganha</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Sequência de dias atual</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Dias com vitória seguidos até hoje, ou até ontem enquanto a partida do dia ainda estiver por jogar</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Melhor sequência de dias</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>O maior número de dias seguidos com vitória</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Jogadas no modo difícil</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Partidas em que o OK só aceitava palpites que podiam ser o número secreto</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Ganhas no modo difícil</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Vitórias por linha</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Dias com vitória por linha</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Pontuação após cada partida</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nenhuma partida ainda</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>O histórico de partidas está em uso. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>O histórico de partidas foi gravado por uma versão mais nova do Quorvane. Esta versão o deixa como está.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Não é possível ler o histórico de partidas.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Começar novo histórico</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Deixa de lado o histórico que não pode ser lido, sem apagá-lo, e começa um novo, vazio.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>O arquivo de ajuda não existe; entre em contato com a TELMORANS</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS: Ajuda</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Não é possível abrir o arquivo de ajuda: o sistema não tem um programa para exibi-lo (um leitor de PDF).

O arquivo de ajuda é:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Servidor fora do ar. Tente mais tarde.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS: Conexão com a internet necessária</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>É necessária uma conexão ativa com a internet.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS: Atualização</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>A busca por atualizações não pôde salvar o download, porque “%1” é um link, uma pasta ou outra coisa que não é um arquivo comum. O item foi deixado como está.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS: Atualização - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Há atualizações disponíveis. Envie um e-mail para receber o link de download.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Dígitos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Clique duas vezes para escolher </translation>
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
        <translation>BOAS-VINDAS À TELMORANS</translation>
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
        <translation>TELMORANS: Partida do dia</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>O histórico de partidas está em uso. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>A partida do dia fica registrada no histórico de partidas, que não pode ser lido. Arquivo &gt; Estatísticas... oferece começar um novo.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>O histórico de partidas foi gravado por uma versão mais nova do Quorvane, que esta versão não lê: não é possível saber se a partida do dia foi jogada.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Você já jogou a partida do dia; a próxima fica disponível amanhã.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Copiar o resultado para compartilhar?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>A partida do dia não pode começar agora: o histórico de partidas, onde ela fica registrada como jogada, está sendo usado por outro programa. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>A partida do dia não pode começar: ela fica registrada como jogada no histórico de partidas, que não pode ser gravado (é somente leitura ou o disco está cheio).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>A partida do dia não pode começar: ela fica registrada como jogada no histórico de partidas, que não pode ser lido. Arquivo &gt; Estatísticas... oferece começar um novo.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Partida do dia: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 dica</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n dica</numerusform>
            <numerusform>%n dicas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 contagem</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n contagem</numerusform>
            <numerusform>%n contagens</numerusform>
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
            <numerusform>%n listas</numerusform>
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
        <translation>não terminada</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, partida do dia %1: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, uma partida aleatória: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Tempo de jogo: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Modo difícil</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Ajuda: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>O Quorvane já está aberto./ Execute o “Reparo do Quorvane” pelo menu Iniciar</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERRO</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Execute “Reparo do Quorvane” em Iniciar &gt; Todos os programas./Faltam arquivos instalados. Contato: TELMORANS<byte value="xd"/>
*Execute este programa como administrador.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>O histórico de partidas está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Não é possível gravar no histórico de partidas: ele é somente leitura ou o disco está cheio.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Não é possível ler o histórico de partidas. Arquivo &gt; Estatísticas... oferece começar um novo.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Linha %1, marcador %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, linha %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS: ERRO</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Execute este programa como administrador.<byte value="xd"/>
Execute “Reparo do Quorvane” em Iniciar &gt; Todos os programas./Faltam arquivos instalados. Contato: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Ver. %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Arquivos ausentes</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Faltam arquivos instalados</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Você escolheu dígitos repetidos. As pistas podem ser só em parte verdadeiras. Deseja continuar?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Linha %1: %2 no lugar, %3 fora do lugar</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Você desistiu: o número secreto era %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS: Histórico de partidas</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>ACERTOU!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Dígito %1 do número secreto: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Dígito %1 do número secreto: oculto</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Linha %1, casa %2: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Linha %1, casa %2: vazia</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Linha %1, marcador %2: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Não foi possível salvar sua pontuação: o arquivo de pontuação não pôde ser lido e também não pôde ser guardado com outro nome. Ele foi deixado como está:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Não foi possível ler seu arquivo de pontuação. Ele foi guardado como
%1
e sua pontuação será salva em um novo arquivo de pontuação.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Não foi possível registrar esta partida no histórico de partidas: as estatísticas e a análise não vão mostrar como ela terminou.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Linha %1: %2 no lugar, %3 fora do lugar. Encontrado na linha %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Linha %1: %2 no lugar, %3 fora do lugar. Não encontrado: o número secreto era %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Não foi possível guardar sua escolha para a próxima vez que o jogo abrir.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Não foi possível salvar sua pontuação.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>O arquivo %1 mantém a pontuação que tinha antes.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>O arquivo ou a pasta em que ele está é somente leitura.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Há uma pasta onde deveria estar o arquivo.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>O arquivo é um link para um arquivo que não é seu ou não está na sua pasta pessoal, e o jogo não grava através dele.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>A pasta dele não existe.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>O sistema não conseguiu gravá-lo.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>A ordem dos marcadores importa: eles representam os dígitos do número secreto na ordem do número secreto, um para cada dígito que está no palpite, agrupados à esquerda; não na ordem dos dígitos do palpite.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS: Números secretos ainda possíveis</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Números secretos que combinam com todas as linhas jogadas até agora: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Lidas só pela quantidade de marcadores, as linhas deixariam %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Os números secretos que combinam com todas as linhas jogadas até agora:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>Só pela quantidade de marcadores, este palpite combinaria com todas as linhas; pela ordem deles, não.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS: Modo difícil</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Números secretos que combinam com todas as linhas jogadas até agora: %1. Mostrar a lista?</translation>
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
        <translation>vermelho</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Este palpite tem o dígito %1 mais de uma vez; os quatro dígitos do número secreto são todos diferentes.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>A linha %1 mostrou %2; se este palpite fosse o número secreto, teria mostrado %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS: Reparando o Quorvane</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>O Quorvane está em execução, por isso não há nada a reparar. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>O histórico de partidas está em uso. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>O histórico de partidas foi gravado por uma versão mais nova do Quorvane. Esta versão o deixa como está.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Não é possível ler o histórico de partidas.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nenhuma partida ainda</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>O treinador está calculando as linhas previstas...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Os cálculos do treinador estão concluídos.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Nenhuma partida.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>A pontuação após 1 partida: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>A pontuação após %Ln partida: %1 após a primeira, %2 após a última, mínima de %3, máxima de %4.</numerusform>
            <numerusform>A pontuação após cada uma das %Ln partidas: %1 após a primeira, %2 após a última, mínima de %3, máxima de %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Dígito %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Dígito %1, descartado</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Dígito %1, no número secreto</translation>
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
        <translation>Nenhuma linha.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Linha %1: nenhuma vitória.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Linha %1: 1 vitória.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Linha %1: %Ln vitória.</numerusform>
            <numerusform>Linha %1: %Ln vitórias.</numerusform>
        </translation>
    </message>
</context>
</TS>
