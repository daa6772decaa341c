<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>경과 시간: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Quorvane 게임</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>맞는 숫자, 틀린 자리</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>맞는 숫자, 맞는 자리</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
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
        <translation>경과 시간: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>새 게임 시작</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>더 이상 추측할 수 없어 포기합니다</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>포기</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>포기(&amp;G)</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>논리로 추리해 보십시오</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>점수:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>판정</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>_____판정_____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>클릭하여 판정 보기</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>숫자만 맞음</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>자리도 맞음</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> 게임 종료</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>종료(&amp;E) </translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>모양으로 마커 구분</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>통계...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>지난 게임 복기...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>오늘의 게임</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>숫자판</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>숫자판을 다시 열거나 맨 앞으로 가져옵니다</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>남은 정답 후보...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>하드 모드</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>맞는 숫자, 맞는 자리</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>맞는 숫자, 틀린 자리</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>마커의 순서에는 의미가 있습니다. 추측에 들어 있는 정답의 숫자 하나마다 마커가 하나씩, 정답의 숫자 순서대로 왼쪽부터 빈틈없이 놓입니다. 마커의 순서는 추측의 숫자 순서로 정해지지 않습니다.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : 관리자 권한으로 실행 필요</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>바탕 화면의 Quorvane 아이콘을 마우스 오른쪽 단추로 클릭 -&gt; [속성] -&gt; [호환성] 탭 -&gt; 확인란을 선택하고 Windows 95 선택 -&gt; 권한 수준에서 [관리자 권한으로 이 프로그램 실행] 선택 -&gt; [적용] 클릭 -&gt; [모든 사용자 설정 변경] 클릭 -&gt; 새 창에서 같은 작업 반복: 확인란을 선택하고 Windows 2000 선택 -&gt; [관리자 권한으로 이 프로그램 실행] 선택 -&gt; [적용] 클릭 -&gt; [모든 사용자 설정 변경] 클릭 -&gt; [적용] -&gt; [확인] -&gt; [확인].</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : Quorvane 복구</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>복구하는 중...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>클릭하면 Quorvane 게임을 복구합니다</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>%1번째 줄에서 승리</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>10줄 안에 찾지 못함</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>포기함</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>게임 중에 닫음</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>미완료: 게임 중에 프로그램이 중단됨</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>%1 일일 게임, 하드 모드</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>%1 일일 게임</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>무작위 게임, 하드 모드</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>무작위 게임</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>개수</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>목록</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>힌트</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>%1번째 줄(제출 안 함)에서 받은 도움: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>제자리</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>다른 자리</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (증명 안 됨)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>플레이 일시: %1 %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>이 게임은 복기 기록을 남기지 않던 이전 버전에서 플레이했습니다.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>플레이한 줄이 없습니다.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>%1번째 줄에서 찾았습니다. 코치가 직접 플레이하면 이 정답을 %2번째 줄에서 찾습니다.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>게임이 끝나지 않았습니다(정답: %1). 코치가 직접 플레이하면 %2번째 줄에서 찾습니다.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>정답(%1)을 찾지 못했습니다. 코치가 직접 플레이하면 %2번째 줄에서 찾습니다.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - 복기</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>게임의 각 줄</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>추측</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>판정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>이 줄이 열려 있는 동안 요청한 도움</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>이전
후보</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>이 줄 이전에 남아 있던 정답 후보</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>이후
후보</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>이 줄 이후에 남은 정답 후보</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>정답
가능</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>이 추측이 정답일 수 있었는지 여부</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>내 추측 후
남는 후보</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>내 추측 후 평균적으로 남는 정답 후보</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>내 추측 후
예상 줄 수</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>내 추측 후에 평균적으로 더 필요한 줄 수(이 줄 포함). 그 뒤로는 서로 다른 네 숫자의 추측으로 최적의 플레이를 한다고 가정합니다</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>코치의
추측</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>지금부터 예상 줄 수가 가장 적은, 서로 다른 네 숫자의 추측</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>코치 추측 후
예상 줄 수</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>코치의 추측 후에 평균적으로 더 필요한 줄 수(이 줄 포함). 서로 다른 네 숫자의 추측으로 얻을 수 있는 최솟값입니다</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>내 추측의
손해</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>코치의 추측과 비교해 내 추측으로 늘어나는 예상 줄 수</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>이전 게임(&amp;O)</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>이전 게임</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>다음 게임(&amp;N)</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>다음 게임</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>결과 복사(&amp;R)</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>이 게임의 공유용 텍스트를 클립보드에 복사합니다. 숫자 없이 각 줄의 마커만 담깁니다.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> 점수: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1 (미완료 %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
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
        <translation>Quorvane - 통계</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>전체 게임</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>플레이한 게임</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>승리한 게임</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>도움 없이 승리</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>개수, 목록, 힌트를 요청하지 않고 승리한 게임</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>승률</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>승리까지 평균 줄 수</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>도움 없는 최소 줄 수</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>도움 없이 승리한 게임 중 가장 적은 줄 수</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>도움 없는 최단 승리</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>도움 없이 승리한 게임 중 가장 짧은 시간</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>현재 연승</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>최다 연승</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>일일 게임</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>플레이한 날</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>일일 게임을 플레이한 날</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>승리한 날</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>일일 게임에서 승리한 날</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>현재 연속 승리일</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>오늘까지(오늘의 게임을 아직 하지 않았다면 어제까지) 하루도 빠짐없이 승리한 날 수</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>최다 연속 승리일</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>연속 승리가 가장 오래 이어진 날 수</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>하드 모드로 플레이</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>확인 단추가 정답일 수 있는 추측만 받은 게임</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>하드 모드로 승리</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>줄별 승리</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>줄별 승리한 날</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>게임별 점수</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>아직 게임 없음</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>게임 기록이 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>게임 기록이 더 새로운 버전의 Quorvane에서 작성되었습니다. 이 버전은 기록을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>게임 기록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>새 기록 시작</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>읽을 수 없는 기록은 지우지 않고 따로 옮겨 두고, 빈 기록을 새로 시작합니다.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>도움말 파일이 없습니다. TELMORANS에 문의하십시오.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : 도움말</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>도움말 파일을 열 수 없습니다. 시스템에 이 파일을 표시할 프로그램(PDF 뷰어)이 없습니다.

도움말 파일 위치:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>서버에 연결할 수 없습니다. 나중에 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : 인터넷 연결 필요</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>인터넷에 연결되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : 업데이트</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>업데이트 확인에서 내려받은 파일을 저장하지 못했습니다. “%1” 위치에 일반 파일이 아닌 링크, 폴더 또는 다른 항목이 있기 때문입니다. 그 항목은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : 업데이트 - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>새 업데이트가 있습니다. 다운로드 링크를 받으려면 이메일을 보내십시오.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>업데이트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - 숫자판</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>더블클릭하여 선택 </translation>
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
        <translation>TELMORANS에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>이메일: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : 오늘의 게임</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>게임 기록이 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>오늘의 게임은 게임 기록에 저장되는데, 게임 기록을 읽을 수 없습니다. [파일] &gt; [통계...]에서 새 기록을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>게임 기록이 더 새로운 버전의 Quorvane에서 작성되어 이 버전에서는 읽을 수 없습니다. 그래서 오늘의 게임을 플레이했는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>오늘의 게임을 이미 플레이했습니다. 다음 게임은 내일 열립니다.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>결과를 복사하여 공유하시겠습니까?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>지금은 오늘의 게임을 시작할 수 없습니다. 플레이 여부를 기록하는 게임 기록을 다른 프로그램이 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>오늘의 게임을 시작할 수 없습니다. 플레이 여부를 기록하는 게임 기록에 쓸 수 없습니다(읽기 전용이거나 디스크가 가득 찼습니다).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>오늘의 게임을 시작할 수 없습니다. 플레이 여부를 기록하는 게임 기록을 읽을 수 없습니다. [파일] &gt; [통계...]에서 새 기록을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>오늘의 게임: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>힌트 1회</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>힌트 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>개수 1회</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>개수 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>목록 1회</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>목록 %n회</numerusform>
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
        <translation>미완료</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>찾지 못함</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, %1 일일 게임: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, 무작위 게임: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>플레이 시간: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>하드 모드</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>도움: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane 게임이 이미 열려 있습니다. / 시작 메뉴에서 Quorvane 복구를 실행하십시오.</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 오류</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>[시작] &gt; [모든 프로그램]에서 “Quorvane 복구”를 실행하십시오. / 설치된 파일 일부가 없습니다. 문의: TELMORANS<byte value="xd"/>
*이 프로그램을 관리자 권한으로 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>다른 프로그램이 게임 기록을 사용 중입니다.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>게임 기록에 쓸 수 없습니다. 읽기 전용이거나 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>게임 기록을 읽을 수 없습니다. [파일] &gt; [통계...]에서 새 기록을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>%1번째 줄, %2번째 마커</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>%1번째 줄 확인</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : 오류</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>이 프로그램을 관리자 권한으로 실행하십시오.<byte value="xd"/>
[시작] &gt; [모든 프로그램]에서 “Repair TELM-NVS Module” 프로그램을 실행하십시오. / 설치된 파일 일부가 없습니다. 문의: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> 버전 %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: 파일 없음</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>설치된 파일 일부가 없습니다.</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>같은 숫자를 두 번 이상 골랐습니다. 판정이 일부만 맞을 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>%1번째 줄: 제자리 %2개, 다른 자리 %3개</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>포기함: 정답은 %1</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : 게임 기록</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>정답입니다!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>정답의 %1번째 숫자: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>정답의 %1번째 숫자: 가려짐</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>%1번째 줄, %2번째 칸: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>%1번째 줄, %2번째 칸: 비어 있음</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>%1번째 줄, %2번째 마커: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>점수를 저장하지 못했습니다. 점수 파일을 읽을 수 없고, 다른 이름으로 보관할 수도 없었습니다. 파일은 그대로 두었습니다.
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>점수 파일을 읽을 수 없습니다. 기존 파일은 다음 이름으로 보관합니다.
%1
점수는 새 점수 파일에 저장합니다.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>이 게임을 게임 기록에 저장하지 못했습니다. 통계와 복기에 이 게임의 결과가 나타나지 않습니다.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>%1번째 줄: 제자리 %2개, 다른 자리 %3개. %1번째 줄에서 찾음</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>%1번째 줄: 제자리 %2개, 다른 자리 %3개. 찾지 못함: 정답은 %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>선택한 설정을 저장하지 못해 다음에 시작할 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>점수를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1에는 이전 점수가 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>파일 또는 폴더가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>파일이 있어야 할 자리에 폴더가 있습니다.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>파일이 본인 소유가 아니거나 홈 폴더 밖에 있는 파일을 가리키는 링크라서, 게임은 이 링크를 통해 파일을 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>파일이 들어 있을 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>시스템이 파일을 쓰지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>마커의 순서에는 의미가 있습니다. 마커는 추측에 들어 있는 정답의 숫자를 하나씩 나타내며, 정답의 숫자 순서대로 왼쪽부터 빈틈없이 놓입니다. 추측의 숫자 순서를 따르지 않습니다.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : 남은 정답 후보</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>지금까지 플레이한 모든 줄에 맞는 정답 후보: %1개.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>마커의 개수만 따지면 %1개가 남습니다.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>지금까지 플레이한 모든 줄에 맞는 정답 후보:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>마커의 개수만 보면 이 추측은 모든 줄에 맞지만, 마커의 순서까지 보면 맞지 않습니다.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : 하드 모드</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>지금까지 플레이한 모든 줄에 맞는 정답 후보: %1개. 목록을 보시겠습니까?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>초록</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>빨강</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>이 추측에는 같은 숫자(%1)가 두 번 이상 들어 있습니다. 정답의 네 숫자는 모두 다릅니다.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>%1번째 줄의 판정은 %2이었지만, 이 추측이 정답이라면 %3이었을 것입니다.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Quorvane 복구 중</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane 게임이 실행 중이므로 복구할 것이 없습니다. 아무것도 변경하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>복사했습니다.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>게임 기록이 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>게임 기록이 더 새로운 버전의 Quorvane에서 작성되었습니다. 이 버전은 기록을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>게임 기록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>아직 게임 없음</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>계산 중</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>코치가 예상 줄 수를 계산하고 있습니다...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>코치의 계산이 끝났습니다.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>게임이 없습니다.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>게임 1회 후 점수: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>게임 %Ln회 동안의 점수: 첫 게임 후 %1, 마지막 게임 후 %2, 최저 %3, 최고 %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>숫자 %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>숫자 %1, 제외됨</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>숫자 %1, 정답에 있음</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>이메일: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>줄이 없습니다.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>%1번째 줄: 승리 없음.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>%1번째 줄: 1승.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>%1번째 줄: %Ln승.</numerusform>
        </translation>
    </message>
</context>
</TS>
