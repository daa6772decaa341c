<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Geçen süre: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Quorvane Oyunu</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>doğru rakam, yanlış yer</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>doğru rakam, doğru yer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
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
        <translation>Geçen süre: 0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Gizli sayı</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Yeni bir oyun başlatın</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Yeni Oyun</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Bulamıyorum, pes ediyorum</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Pes Et</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>P&amp;es Et</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Mantık zamanı</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Puanınız:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>İşaretler</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>___İşaretler___</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>İşaretleri görmek için tıklayın</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Var, yeri yanlış</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Var, yeri doğru</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Oyundan çıkın</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>Çı&amp;kış </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Güncellemeleri Denetle...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Şekilli İşaretler</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>İstatistikler...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Son Oyunu İncele...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Günün Oyunu</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Sonucu Kopyala</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Rakam Paneli</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Rakam panelini geri getirir ya da öne alır</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Olası Gizli Sayılar...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Zor Mod</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>doğru rakam, doğru yer</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>doğru rakam, yanlış yer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>İşaretlerin sırası önemlidir: tahminde bulunan her gizli sayı rakamı için bir işaret konur; işaretler gizli sayının rakamlarının soldan sırasını izler ve sola yaslanır; bu sırayı tahmindeki rakamların sırası belirlemez.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : Yönetici olarak çalıştırılmalı</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Masaüstündeki Quorvane simgesine sağ tıklayın -&gt; Özellikler -&gt; Uyumluluk sekmesi -&gt; kutuyu işaretleyip Windows 95 seçin -&gt; Ayrıcalık düzeyinde [Bu programı yönetici olarak çalıştır] seçeneğini işaretleyin -&gt; [Uygula] -&gt; [Tüm kullanıcılar için ayarları değiştir] -&gt; tüm kullanıcılar için pencere açılır -&gt; orada hepsini yineleyin: kutuyu işaretleyip Windows 2000 seçin -&gt; [Bu programı yönetici olarak çalıştır] seçeneğini işaretleyin -&gt; [Uygula] -&gt; [Tüm kullanıcılar için ayarları değiştir] -&gt; [Uygula] -&gt; [Tamam] -&gt; [Tamam].</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source> TELMORANS : Repair The Quorvane</source>
        <translation> TELMORANS : Quorvane Onarımı</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bekleyin...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Quorvane&apos;i onarmak için tıklayın</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>%1. satırda kazanıldı</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>On satırda bulunamadı</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Pes edildi</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Oyun sırasında kapatıldı</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Bitmedi: program oyun sırasında durdu</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>%1 tarihli günün oyunu, zor modda</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>%1 tarihli günün oyunu</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Rastgele bir oyun, zor modda</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Rastgele bir oyun</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>sayım</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>liste</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>%1. satırda yardım, satır hiç onaylanmadı: %2</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>yerinde</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>yeri yanlış</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>yok</translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (kanıtlanmadı)</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Oynandığı zaman: %1, %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Bu oyun, incelemeler kaydedilmeye başlanmadan önce oynandı.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Hiç satır oynanmadı.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>%1. satırda bulundu. Koç kendisi oynadığında bu gizli sayıyı %2. satırda buluyor.</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>Oyun bitirilmedi; gizli sayı %1 idi. Koç kendisi oynadığında onu %2. satırda buluyor.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Gizli sayı (%1) bulunamadı. Koç kendisi oynadığında onu %2. satırda buluyor.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - İnceleme</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Oyunun satırları</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Tahmin</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>İşaretler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>Bu satır açıkken istenen yardım</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Öncesinde
olası</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Bu satırdan önce hâlâ olası olan gizli sayılar</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Sonrasında
olası</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Bu satırdan sonra hâlâ olası olan gizli sayılar</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Gizli sayı
olabilir</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Tahminin gizli sayı olup olamayacağı</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Tahmininizin
bıraktığı</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Tahmininizin ortalama olarak geriye bırakacağı gizli sayılar</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Sizinkinden sonra
beklenen satır</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Tahmininizden sonra, oradan itibaren dört farklı rakamlı tahminlerle olabildiğince iyi oynanırsa ortalama olarak gereken satır sayısı (bu satır dahil)</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Koçun
tahmini</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>Bu noktadan itibaren en az beklenen satırı gerektiren, dört farklı rakamlı tahmin</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Koçunkinden sonra
beklenen satır</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Koçun tahmininden sonra ortalama olarak gereken satır sayısı (bu satır dahil): dört farklı rakamlı tahminler arasında olabilecek en az sayı</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Tahmininizin
bedeli</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Tahmininizin koçunkine göre fazladan getirdiği beklenen satırlar</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Önceki Oyun</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Önceki Oyun</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Sonraki Oyun</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Sonraki Oyun</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Sonucu Ko&amp;pyala</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Sonucu Kopyala</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Bu oyunun paylaşılacak metnini panoya kopyalar: satırların işaretleri, rakamlar olmadan.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Puanınız: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, %2 tanesi bitmedi</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>The Quorvane - Statistics</source>
        <translation>Quorvane - İstatistikler</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tüm oyunlar</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Oynanan oyunlar</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Kazanılan oyunlar</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Yardımsız kazanılan</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Sayım, liste ya da ipucu istenmeden kazanılan oyunlar</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Kazanma oranı</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Ortalama kazanma satırı</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Yardımsız en iyi satır</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Yardımsız bir galibiyet için gereken en az satır</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Yardımsız en hızlı galibiyet</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Yardımsız bir galibiyetin en kısa süresi</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Güncel galibiyet serisi</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>En uzun galibiyet serisi</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Günün oyunları</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Oynanan günler</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Oyunu oynanan günler</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Kazanılan günler</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Oyunu kazanılan günler</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Güncel gün serisi</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Bugüne kadar, günün oyunu henüz oynanmadıysa düne kadar art arda kazanılan günler</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>En iyi gün serisi</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Art arda kazanılan en çok gün</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Zor modda oynanan</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>OK düğmesinin yalnızca gizli sayı olabilecek tahminleri kabul ettiği oyunlar</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Zor modda kazanılan</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Satıra göre galibiyetler</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Satıra göre kazanılan günler</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Her oyundan sonraki puan</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Henüz oyun yok</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Oyun geçmişi kullanımda. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Oyun geçmişi daha yeni bir Quorvane sürümüyle yazılmış. Bu sürüm ona dokunmaz.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Oyun geçmişi okunamıyor.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Yeni Geçmiş Başlat</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Okunamayan geçmişi silmeden kenara alır ve boş bir geçmiş başlatır.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Yardım dosyası bulunamadı. TELMORANS ile iletişime geçin.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS : Yardım</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Yardım dosyası açılamıyor: sistemde onu gösterecek bir program (PDF görüntüleyici) yok.

Yardım dosyası:
%1</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Sunucuya ulaşılamıyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS : İnternet bağlantısı gerekli</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Etkin bir internet bağlantısı gerekiyor.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Güncelleme</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>Güncelleme denetimi indirdiği dosyayı kaydedemedi, çünkü “%1” bir bağlantı, bir klasör ya da normal dosya olmayan başka bir şey. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Güncelleme - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Güncellemeler var. İndirme bağlantısı için e-posta gönderin.</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Güncelleme yok.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Panel</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seçin</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Seçmek için çift tıklayın </translation>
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
        <translation>TELMORANS&apos;A HOŞ GELDİNİZ</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-posta: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS : Günün oyunu</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Oyun geçmişi kullanımda. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Günün oyunu oyun geçmişinde tutulur, ancak geçmiş okunamıyor. Dosya &gt; İstatistikler... yeni bir geçmiş başlatmayı önerir.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>Oyun geçmişi, bu sürümün okuyamadığı daha yeni bir Quorvane sürümüyle yazılmış: günün oyununun oynanıp oynanmadığı anlaşılamıyor.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Günün oyununu oynadınız; sıradaki yarın gelecek.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Sonucu paylaşmak için kopyalamak ister misiniz?</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>Günün oyunu şu anda başlayamıyor: oynandığının kaydedileceği oyun geçmişi başka bir program tarafından kullanılıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>Günün oyunu başlayamıyor: oyun, oynanmış olarak oyun geçmişine kaydedilir, ancak geçmişe yazılamıyor (salt okunur ya da disk dolu).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Günün oyunu başlayamıyor: oyun, oynanmış olarak oyun geçmişine kaydedilir, ancak geçmiş okunamıyor. Dosya &gt; İstatistikler... yeni bir geçmiş başlatmayı önerir.</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Günün oyunu: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::DayTexts</name>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 ipucu</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n ipucu</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 sayım</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n sayım</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Help used in a game: the secrets still possible, listed.</extracomment>
        <translation>1 liste</translation>
    </message>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n liste</numerusform>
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
        <translation>bitmedi</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>bulunamadı</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, %1 tarihli günün oyunu: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, rastgele bir oyun: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Oyun süresi: %1</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <extracomment>A line of the text to share: the game was played in hard mode.</extracomment>
        <translation>Zor Mod</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Yardım: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane zaten açık. / Başlat menüsünden “Quorvane Onarımı” programını çalıştırın.</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : HATA</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Başlat &gt; Tüm Programlar&apos;dan “Quorvane Onarımı” programını çalıştırın. / Yüklü dosyalar eksik. İletişim: TELMORANS<byte value="xd"/>
*Lütfen bu programı yönetici olarak çalıştırın.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>Oyun geçmişi başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Oyun geçmişine yazılamıyor: salt okunur ya da disk dolu.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>Oyun geçmişi okunamıyor. Dosya &gt; İstatistikler... yeni bir geçmiş başlatmayı önerir.</translation>
    </message>
    <message>
        <source>Row %1, marker %2</source>
        <translation>%1. satır, %2. işaret</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, %1. satır</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS : HATA</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Lütfen bu programı yönetici olarak çalıştırın.<byte value="xd"/>
Başlat &gt; Tüm Programlar&apos;dan “Repair TELM-NVS Module” programını çalıştırın. / Yüklü dosyalar eksik. İletişim: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS: Dosyalar eksik</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Yüklü dosyalar eksik</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Aynı rakamı birden fazla kez seçtiniz. Bu durumda işaretler yalnızca kısmen doğru olabilir. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>%1. satır: %2 yerinde, %3 yeri yanlış</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Pes edildi: gizli sayı %1 idi</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS : Oyun geçmişi</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>BULDUNUZ!</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Gizli sayının %1. rakamı: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Gizli sayının %1. rakamı: saklı</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>%1. satır, %2. hücre: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>%1. satır, %2. hücre: boş</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>%1. satır, %2. işaret: %3</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Puanınız kaydedilemedi: puan dosyası okunamadı ve başka bir adla da saklanamadı. Olduğu gibi bırakıldı:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Puan dosyanız okunamadı. Dosya şu adla saklanıyor:
%1
Puanınız yeni bir puan dosyasına kaydediliyor.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Bu oyun oyun geçmişine kaydedilemedi: istatistikler ve inceleme, oyunun nasıl bittiğini göstermeyecek.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>%1. satır: %2 yerinde, %3 yeri yanlış. %1. satırda bulundu</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>%1. satır: %2 yerinde, %3 yeri yanlış. Bulunamadı: gizli sayı %4 idi</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Seçiminiz bir sonraki açılış için saklanamadı.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Puanınız kaydedilemedi.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 dosyasındaki önceki puan korunuyor.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Dosya ya da bulunduğu klasör salt okunur.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Dosyanın olması gereken yerde bir klasör var.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Dosya, size ait olmayan ya da ana klasörünüzde bulunmayan bir dosyaya giden bir bağlantı; oyun böyle bir bağlantı üzerinden yazmaz.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Dosyanın klasörü yok.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Sistem dosyayı yazamadı.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>İşaretlerin sırası önemlidir: işaretler, gizli sayının rakamlarını gizli sayıdaki sırayla gösterir; tahminde bulunan her rakam için bir tane, sola yaslanmış olarak; tahmindeki rakamların sırasıyla değil.</translation>
    </message>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS : Olası gizli sayılar</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Şimdiye kadar oynanan tüm satırlara uyan gizli sayılar: %1.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>Yalnızca işaretlerin sayısına bakılsaydı satırlar %1 olasılık bırakırdı.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Şimdiye kadar oynanan tüm satırlara uyan gizli sayılar:</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>İşaretlerin yalnızca sayısına bakılırsa bu tahmin her satıra uyar; sırasına bakılırsa uymaz.</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS : Zor mod</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Şimdiye kadar oynanan tüm satırlara uyan gizli sayılar: %1. Listelensin mi?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Bu tahminde %1 rakamı birden fazla kez var; gizli sayının dört rakamı birbirinden farklıdır.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>%1. satır şunu gösterdi: %2; bu tahmin gizli sayı olsaydı şunu gösterirdi: %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Quorvane onarılıyor</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane çalışıyor, bu yüzden onarılacak bir şey yok. Hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Kopyalandı.</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>Oyun geçmişi kullanımda. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>Oyun geçmişi daha yeni bir Quorvane sürümüyle yazılmış. Bu sürüm ona dokunmaz.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Oyun geçmişi okunamıyor.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Henüz oyun yok</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>Hesaplanıyor</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Koç beklenen satırları hesaplıyor...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Koçun hesaplamaları tamamlandı.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Oyun yok.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>1 oyundan sonraki puan: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>%Ln oyunun her birinden sonraki puan: ilkinden sonra %1, sonuncusundan sonra %2, en düşük %3, en yüksek %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Rakam %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Rakam %1, elendi</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Rakam %1, gizli sayıda var</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>E-posta: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Satır yok.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>%1. satır: galibiyet yok.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>%1. satır: 1 galibiyet.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>%1. satır: %Ln galibiyet.</numerusform>
        </translation>
    </message>
</context>
</TS>
