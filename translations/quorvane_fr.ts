<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Temps écoulé&#xa0;: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TELMORANS - The Quorvane Game</source>
        <translation>TELMORANS - Le jeu Quorvane</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>bon chiffre, mal placé</translation>
    </message>
    <message>
        <source>right digit, right place</source>
        <translation>bon chiffre, bien placé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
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
        <translation>Temps écoulé&#xa0;:  0:0:0</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Start New game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Cannot guess, I give up</source>
        <translation>Je ne trouve pas, j&apos;abandonne</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>Start logical possibality</source>
        <translation>Place à la logique</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Your Score :</source>
        <translation>Votre score&#xa0;:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>_____Tips_____</source>
        <translation>____Indices____</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>click to get tips</source>
        <translation>cliquez pour obtenir les indices</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Num. ok not in place</source>
        <translation>Chiffre mal placé</translation>
    </message>
    <message>
        <source>Num. ok  place ok</source>
        <translation>Chiffre bien placé</translation>
    </message>
    <message>
        <source>None ok</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source> Exit game</source>
        <translation> Quitter le jeu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Exit </source>
        <translation>&amp;Quitter </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Fichier d&apos;aide</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Markers with shapes</source>
        <translation>Marqueurs à formes distinctes</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Review last game...</source>
        <translation>Analyser la dernière partie...</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <translation>Partie du jour</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Secrets still possible...</source>
        <translation>Secrets encore possibles...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Mode difficile</translation>
    </message>
    <message>
        <source>Digit tray</source>
        <translation>Palette des chiffres</translation>
    </message>
    <message>
        <source>Brings the digit tray back, or to the front</source>
        <translation>Fait revenir la palette des chiffres, ou la met au premier plan</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <source>right digit, right place</source>
        <translation>bon chiffre, bien placé</translation>
    </message>
    <message>
        <source>right digit, wrong place</source>
        <translation>bon chiffre, mal placé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: one marker for each digit of the secret that the guess holds, in the order of the secret&apos;s digits from the left, packed to the left; the order of the guess&apos;s digits does not set it.</source>
        <translation>L&apos;ordre des marqueurs compte&#xa0;: un marqueur pour chaque chiffre du secret que la proposition contient, dans l&apos;ordre des chiffres du secret à partir de la gauche, serrés à gauche&#xa0;; l&apos;ordre des chiffres de la proposition ne le fixe pas.</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS&#xa0;: exécution en tant qu&apos;administrateur requise</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Clic droit sur l&apos;icône Quorvane du Bureau -&gt; Propriétés -&gt; onglet Compatibilité -&gt; cochez la case et choisissez Windows 95 -&gt; sous Niveau de privilège, cochez [Exécuter ce programme en tant qu&apos;administrateur] -&gt; [Appliquer] -&gt; puis [Modifier les paramètres pour tous les utilisateurs] -&gt; une fenêtre s&apos;ouvre -&gt; refaites-y les mêmes étapes&#xa0;: cochez la case et choisissez Windows 2000 -&gt; sous Niveau de privilège, cochez [Exécuter ce programme en tant qu&apos;administrateur] -&gt; [Appliquer] -&gt; [Modifier les paramètres pour tous les utilisateurs] -&gt; [Appliquer] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS&#xa0;: Réparer Quorvane</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Please click to repair The Quorvane</source>
        <translation>Cliquez ici pour réparer Quorvane</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Won in row %1</source>
        <translation>Gagnée à la ligne %1</translation>
    </message>
    <message>
        <source>Not found in ten rows</source>
        <translation>Secret non trouvé en dix lignes</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Closed during play</source>
        <translation>Fermée en cours de partie</translation>
    </message>
    <message>
        <source>Played on %1 at %2</source>
        <extracomment>The date and the time a game was started.</extracomment>
        <translation>Jouée le %1 à %2</translation>
    </message>
    <message>
        <source>This game was played before reviews were kept.</source>
        <translation>Cette partie a été jouée avant que les analyses soient conservées.</translation>
    </message>
    <message>
        <source>No rows were played.</source>
        <translation>Aucune ligne n&apos;a été jouée.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Found in row %1. The coach&apos;s own play finds this secret in row %2.</source>
        <translation>Trouvé à la ligne %1. En jouant lui-même, le coach trouve ce secret à la ligne %2.</translation>
    </message>
    <message>
        <source>The secret, %1, was not found. The coach&apos;s own play finds it in row %2.</source>
        <translation>Le secret, %1, n&apos;a pas été trouvé. En jouant lui-même, le coach le trouve à la ligne %2.</translation>
    </message>
    <message>
        <source>in place</source>
        <extracomment>A green marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>bien placé</translation>
    </message>
    <message>
        <source>not in place</source>
        <extracomment>A red marker read out; a row&apos;s markers are read out in their order.</extracomment>
        <translation>mal placé</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A row without markers, read out.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two markers read out: &quot;in place, not in place&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (not proven)</source>
        <extracomment>A figure of rows to expect that the search could not prove the least in time.</extracomment>
        <translation>%1 (non prouvé)</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1, in hard mode</source>
        <translation>Partie du jour du %1, en mode difficile</translation>
    </message>
    <message>
        <source>The day&apos;s game of %1</source>
        <translation>Partie du jour du %1</translation>
    </message>
    <message>
        <source>A random game, in hard mode</source>
        <translation>Une partie au hasard, en mode difficile</translation>
    </message>
    <message>
        <source>A random game</source>
        <translation>Une partie au hasard</translation>
    </message>
    <message>
        <source>count</source>
        <extracomment>Help asked for in a row: how many secrets were still possible.</extracomment>
        <translation>décompte</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>Help asked for in a row: the secrets still possible, listed.</extracomment>
        <translation>liste</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>Help asked for in a row: the coach&apos;s guess put into it.</extracomment>
        <translation>suggestion</translation>
    </message>
    <message>
        <source>Help in row %1, never submitted: %2</source>
        <extracomment>Help asked for in the row that was open when the game ended: &quot;Help in row 3, never submitted: hint&quot;.</extracomment>
        <translation>Aide à la ligne %1, jamais validée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not finished: the game stopped during play</source>
        <extracomment>A game cut off when the program stopped during it (a crash): neither lost nor given up.</extracomment>
        <translation>Non terminée&#xa0;: le jeu s&apos;est arrêté en cours de partie</translation>
    </message>
    <message>
        <source>The game was not finished; the secret was %1. The coach&apos;s own play finds it in row %2.</source>
        <translation>La partie n&apos;a pas été terminée&#xa0;; le secret était %1. En jouant lui-même, le coach le trouve à la ligne %2.</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>The Quorvane - Review</source>
        <translation>Quorvane - Analyse</translation>
    </message>
    <message>
        <source>Rows of the game</source>
        <translation>Lignes de la partie</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Possible
before</source>
        <translation>Possibles
avant</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Les secrets encore possibles avant cette ligne</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Possibles
après</translation>
    </message>
    <message>
        <source>The secrets still possible after this row</source>
        <translation>Les secrets encore possibles après cette ligne</translation>
    </message>
    <message>
        <source>Could be
the secret</source>
        <translation>Secret
possible</translation>
    </message>
    <message>
        <source>Whether the guess could have been the secret</source>
        <translation>Si l&apos;essai pouvait être le secret</translation>
    </message>
    <message>
        <source>Your guess
leaves</source>
        <translation>Votre essai
laisse</translation>
    </message>
    <message>
        <source>The secrets your guess would leave, on average</source>
        <translation>Les secrets que votre essai laisserait, en moyenne</translation>
    </message>
    <message>
        <source>Coach&apos;s
guess</source>
        <translation>Le coach
joue</translation>
    </message>
    <message>
        <source>&amp;Older game</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Partie précédente</translation>
    </message>
    <message>
        <source>&amp;Newer game</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Partie suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rows to expect
after yours</source>
        <translation>Lignes attendues
après le vôtre</translation>
    </message>
    <message>
        <source>Rows to expect
after the coach&apos;s</source>
        <translation>Lignes attendues
après celui du coach</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Votre essai
coûte</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Les lignes en plus à prévoir avec votre essai plutôt qu&apos;avec celui du coach</translation>
    </message>
    <message>
        <source>The rows still needed on average after your guess, played as well as possible from there with guesses of four different digits, this row included</source>
        <translation>Les lignes encore nécessaires en moyenne après votre essai, en jouant au mieux ensuite avec des essais de quatre chiffres différents, celle-ci comprise</translation>
    </message>
    <message>
        <source>The guess of four different digits that needs the fewest rows to expect from this point</source>
        <translation>L&apos;essai de quatre chiffres différents qui demande le moins de lignes attendues à partir d&apos;ici</translation>
    </message>
    <message>
        <source>The rows still needed on average after the coach&apos;s guess, this row included: the fewest there can be among guesses of four different digits</source>
        <translation>Les lignes encore nécessaires en moyenne après l&apos;essai du coach, celle-ci comprise&#xa0;: le moins possible parmi les essais de quatre chiffres différents</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help asked for while this row was open</source>
        <translation>L&apos;aide demandée pendant que cette ligne était ouverte</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Puts the text to share of this game on the clipboard: its rows&apos; markers, without any digit.</source>
        <translation>Copie dans le presse-papiers le texte à partager de cette partie&#xa0;: les marqueurs de ses lignes, sans aucun chiffre.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Votre score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>none</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1, %2 not finished</source>
        <extracomment>Games played, and among them those the program stopped during (a crash): &quot;12, 1 not finished&quot;.</extracomment>
        <translation>%1, dont non terminées&#xa0;: %2</translation>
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
        <translation>Quorvane - Statistiques</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Ligne de victoire moyenne</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Série actuelle</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Wins by row</source>
        <translation>Victoires par ligne</translation>
    </message>
    <message>
        <source>Score after each game</source>
        <translation>Score après chaque partie</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie jouée</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>L&apos;historique est occupé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>L&apos;historique des parties est illisible.</translation>
    </message>
    <message>
        <source>Start a new history</source>
        <translation>Nouvel historique</translation>
    </message>
    <message>
        <source>Moves the history that cannot be read aside, keeping it, and starts an empty one.</source>
        <translation>Met de côté l&apos;historique illisible, en le conservant, et en commence un nouveau, vide.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>L&apos;historique des parties a été écrit par une version plus récente de Quorvane. Cette version le laisse tel quel.</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>Won without help</source>
        <translation>Gagnées sans aide</translation>
    </message>
    <message>
        <source>Games won without asking for a count, a list or a hint</source>
        <translation>Parties gagnées sans demander de décompte, de liste ni de suggestion</translation>
    </message>
    <message>
        <source>Best row without help</source>
        <translation>Meilleure ligne sans aide</translation>
    </message>
    <message>
        <source>The fewest rows a win without help took</source>
        <translation>Le moins de lignes d&apos;une victoire sans aide</translation>
    </message>
    <message>
        <source>Fastest win without help</source>
        <translation>Victoire la plus rapide sans aide</translation>
    </message>
    <message>
        <source>The shortest time a win without help took</source>
        <translation>Le temps le plus court d&apos;une victoire sans aide</translation>
    </message>
    <message>
        <source>The day&apos;s games</source>
        <translation>Parties du jour</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Jours joués</translation>
    </message>
    <message>
        <source>The days whose game was played</source>
        <translation>Les jours dont la partie a été jouée</translation>
    </message>
    <message>
        <source>Days won</source>
        <translation>Jours gagnés</translation>
    </message>
    <message>
        <source>The days whose game was won</source>
        <translation>Les jours dont la partie a été gagnée</translation>
    </message>
    <message>
        <source>Current run of days</source>
        <translation>Série de jours actuelle</translation>
    </message>
    <message>
        <source>Days won one after the other up to today, or up to yesterday while today&apos;s game is still to play</source>
        <translation>Jours gagnés à la suite jusqu&apos;à aujourd&apos;hui, ou jusqu&apos;à hier tant que la partie du jour reste à jouer</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Meilleure série de jours</translation>
    </message>
    <message>
        <source>The most days won one after the other</source>
        <translation>Le plus de jours gagnés à la suite</translation>
    </message>
    <message>
        <source>Played in hard mode</source>
        <translation>Jouées en mode difficile</translation>
    </message>
    <message>
        <source>Games in which Ok took only guesses that could be the secret</source>
        <translation>Parties où Ok n&apos;acceptait que des essais pouvant être le secret</translation>
    </message>
    <message>
        <source>Won in hard mode</source>
        <translation>Gagnées en mode difficile</translation>
    </message>
    <message>
        <source>Days won by row</source>
        <translation>Jours gagnés par ligne</translation>
    </message>
</context>
<context>
    <name>SupportCommands</name>
    <message>
        <source>Help file does not exisit, contact TELMORANS</source>
        <translation>Le fichier d&apos;aide est introuvable, contactez TELMORANS</translation>
    </message>
    <message>
        <source>Server down check later.</source>
        <translation>Serveur indisponible, réessayez plus tard.</translation>
    </message>
    <message>
        <source>TELMORANS : Internet connection required</source>
        <translation>TELMORANS&#xa0;: connexion Internet requise</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Une connexion Internet active est requise.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS&#xa0;: Mise à jour - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Mises à jour disponibles. Envoyez un courriel pour recevoir le lien de téléchargement.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS&#xa0;: Mise à jour</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>TELMORANS : Help</source>
        <translation>TELMORANS&#xa0;: Aide</translation>
    </message>
    <message>
        <source>The help file cannot be opened: the system has no program to show it (a PDF viewer).

The help file is:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide&#xa0;: le système n&apos;a aucun programme pour l&apos;afficher (une visionneuse PDF).

Le fichier d&apos;aide se trouve ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The update check could not save its download, because &quot;%1&quot; is a link, a folder or something else that is not a plain file. It was left as it is.</source>
        <translation>La recherche de mises à jour n&apos;a pas pu enregistrer son téléchargement, car «&#xa0;%1&#xa0;» est un lien, un dossier ou autre chose qu&apos;un fichier ordinaire. Il a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>TrayWindow</name>
    <message>
        <source>The Quorvane -Tray</source>
        <translation>Quorvane - Palette</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Double click to select </source>
        <translation>Double-cliquez pour choisir </translation>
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
        <translation>BIENVENUE CHEZ TELMORANS</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Courriel&#xa0;: </translation>
    </message>
</context>
<context>
    <name>quorvane::DayCommands</name>
    <message>
        <source>TELMORANS : Today&apos;s game</source>
        <translation>TELMORANS&#xa0;: Partie du jour</translation>
    </message>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>L&apos;historique est occupé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Today&apos;s game is kept in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partie du jour est conservée dans l&apos;historique des parties, qui est illisible. Fichier &gt; Statistiques... propose d&apos;en commencer un nouveau.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane, which this version does not read: it cannot tell whether today&apos;s game was played.</source>
        <translation>L&apos;historique des parties a été écrit par une version plus récente de Quorvane, que cette version ne lit pas&#xa0;: elle ne peut pas savoir si la partie du jour a été jouée.</translation>
    </message>
    <message>
        <source>You have played today&apos;s game; the next one comes tomorrow.</source>
        <translation>Vous avez joué la partie du jour&#xa0;; la prochaine arrive demain.</translation>
    </message>
    <message>
        <source>Copy the result to share it?</source>
        <translation>Copier le résultat pour le partager&#xa0;?</translation>
    </message>
    <message>
        <source>Today&apos;s game: %1</source>
        <translation>Partie du jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start now: the game history, where it is kept as played, is in use by another program. Try again in a moment.</source>
        <translation>La partie du jour ne peut pas commencer pour l&apos;instant&#xa0;: l&apos;historique des parties, où elle est notée comme jouée, est utilisé par un autre programme. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be written (it is read-only, or the disk is full).</source>
        <translation>La partie du jour ne peut pas commencer&#xa0;: elle est notée comme jouée dans l&apos;historique des parties, où rien ne peut être écrit (il est en lecture seule, ou le disque est plein).</translation>
    </message>
    <message>
        <source>Today&apos;s game cannot start: it is kept as played in the game history, which cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>La partie du jour ne peut pas commencer&#xa0;: elle est notée comme jouée dans l&apos;historique des parties, qui est illisible. Fichier &gt; Statistiques... propose d&apos;en commencer un nouveau.</translation>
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
        <translation>non trouvé</translation>
    </message>
    <message>
        <source>Quorvane, the day&apos;s game of %1: %2</source>
        <translation>Quorvane, partie du jour du %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, une partie au hasard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Temps de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <extracomment>Help used in a game: the coach&apos;s guess put into the open row.</extracomment>
        <translation>1 suggestion</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n suggestions</numerusform>
            <numerusform>%n suggestions</numerusform>
        </translation>
    </message>
    <message>
        <source>1 count</source>
        <extracomment>Help used in a game: how many secrets were still possible.</extracomment>
        <translation>1 décompte</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n décomptes</numerusform>
            <numerusform>%n décomptes</numerusform>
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
            <numerusform>%n listes</numerusform>
            <numerusform>%n listes</numerusform>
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
        <translation>Mode difficile</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <extracomment>A line of the text to share: how much help the game took, &quot;2 hints, 1 count&quot;.</extracomment>
        <translation>Aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>not finished</source>
        <extracomment>The result of a game the program stopped during (a crash), in the text to share.</extracomment>
        <translation>non terminé</translation>
    </message>
</context>
<context>
    <name>quorvane::GameStart</name>
    <message>
        <source>The Quorvane already open./ Run Quorvane Repair from startup menu</source>
        <translation>Quorvane est déjà ouvert. / Lancez Réparation de Quorvane depuis le menu Démarrer</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS&#xa0;: ERREUR</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Lancez «&#xa0;Réparation de Quorvane&#xa0;» depuis Démarrer &gt; Tous les programmes. / Fichiers installés manquants. Contact&#xa0;: TELMORANS<byte value="xd"/>
*Veuillez exécuter ce programme en tant qu&apos;administrateur.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Row %1, marker %2</source>
        <translation>Ligne %1, marqueur %2</translation>
    </message>
    <message>
        <source>Ok, row %1</source>
        <translation>OK, ligne %1</translation>
    </message>
    <message>
        <source>TELMORANS : ERROR</source>
        <translation>TELMORANS&#xa0;: ERREUR</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Veuillez exécuter ce programme en tant qu&apos;administrateur.<byte value="xd"/>
Lancez «&#xa0;Repair TELM-NVS Module&#xa0;» depuis Démarrer &gt; Tous les programmes. / Fichiers installés manquants. Contact&#xa0;: TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Version %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS&#xa0;: fichiers manquants</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Des fichiers installés sont manquants</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Vous avez choisi des chiffres identiques. Les indices obtenus peuvent n&apos;être que partiellement justes. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Ligne %1, bien placés&#xa0;: %2, mal placés&#xa0;: %3</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Abandon&#xa0;: le secret était %1</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Chiffre secret %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Chiffre secret %1&#xa0;: masqué</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Ligne %1, case %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Ligne %1, case %2&#xa0;: vide</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Ligne %1, marqueur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The game history is in use by another program.</source>
        <translation>L&apos;historique des parties est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The game history cannot be written: it is read-only, or the disk is full.</source>
        <translation>Rien ne peut être écrit dans l&apos;historique des parties&#xa0;: il est en lecture seule, ou le disque est plein.</translation>
    </message>
    <message>
        <source>The game history cannot be read. File &gt; Statistics... offers to start a new one.</source>
        <translation>L&apos;historique des parties est illisible. Fichier &gt; Statistiques... propose d&apos;en commencer un nouveau.</translation>
    </message>
    <message>
        <source>TELMORANS : Game history</source>
        <translation>TELMORANS&#xa0;: Historique des parties</translation>
    </message>
    <message>
        <source>YOU FOUND IT!</source>
        <translation>TROUVÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the score file could not be read, and it could not be kept under another name either. It is left as it is:
%1</source>
        <translation>Votre score n&apos;a pas pu être enregistré&#xa0;: le fichier de score était illisible et n&apos;a pas pu non plus être conservé sous un autre nom. Il reste tel quel&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Your score file could not be read. It is kept as
%1
and your score is saved in a new score file.</source>
        <translation>Votre fichier de score était illisible. Il est conservé sous le nom
%1
et votre score est enregistré dans un nouveau fichier de score.</translation>
    </message>
    <message>
        <source>This game could not be recorded in the game history: the statistics and the review will not show how it ended.</source>
        <translation>Cette partie n&apos;a pas pu être enregistrée dans l&apos;historique des parties&#xa0;: les statistiques et l&apos;analyse ne montreront pas comment elle s&apos;est terminée.</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Found in row %1</source>
        <extracomment>Said by a screen reader as the secret is found: the row, its markers.</extracomment>
        <translation>Ligne %1, bien placés&#xa0;: %2, mal placés&#xa0;: %3. Trouvé à la ligne %1</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place. Not found: the secret was %4</source>
        <extracomment>Said by a screen reader as the last row ends the game: the row, its markers, the secret&apos;s digits spaced (&quot;5 3 8 4&quot;).</extracomment>
        <translation>Ligne %1, bien placés&#xa0;: %2, mal placés&#xa0;: %3. Non trouvé&#xa0;: le secret était %4</translation>
    </message>
    <message>
        <source>Your choice could not be kept for the next start.</source>
        <translation>Votre choix n&apos;a pas pu être conservé pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Votre score n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1 keeps the score it had before.</source>
        <translation>%1 garde le score qu&apos;il contenait auparavant.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only.</source>
        <translation>Le fichier ou son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Un dossier se trouve à la place du fichier.</translation>
    </message>
    <message>
        <source>The file is a link to a file that is not your own or not in your home folder, and the game does not write through it.</source>
        <translation>Le fichier est un lien vers un fichier qui ne vous appartient pas ou qui n&apos;est pas dans votre dossier personnel, et le jeu n&apos;écrit pas à travers lui.</translation>
    </message>
    <message>
        <source>Its folder is missing.</source>
        <translation>Le dossier du fichier est introuvable.</translation>
    </message>
    <message>
        <source>The system could not write it.</source>
        <translation>Le système n&apos;a pas pu écrire le fichier.</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpCommands</name>
    <message>
        <source>TELMORANS : Secrets still possible</source>
        <translation>TELMORANS&#xa0;: Secrets encore possibles</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1.</source>
        <translation>Secrets compatibles avec toutes les lignes jouées jusqu&apos;ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The secrets that fit every row played so far:</source>
        <translation>Les secrets compatibles avec toutes les lignes jouées jusqu&apos;ici&#xa0;:</translation>
    </message>
    <message>
        <source>TELMORANS : Hard mode</source>
        <translation>TELMORANS&#xa0;: Mode difficile</translation>
    </message>
    <message>
        <source>The markers&apos; order counts: they stand for the secret&apos;s digits in the secret&apos;s order, one for each digit that the guess holds, packed to the left; not in the order of the guess&apos;s digits.</source>
        <translation>L&apos;ordre des marqueurs compte&#xa0;: ils représentent les chiffres du secret dans l&apos;ordre du secret, un pour chaque chiffre que la proposition contient, serrés à gauche&#xa0;; pas dans l&apos;ordre des chiffres de la proposition.</translation>
    </message>
    <message>
        <source>Read by their counts alone, the rows would leave %1.</source>
        <translation>À ne lire que le nombre des marqueurs, les lignes en laisseraient %1.</translation>
    </message>
    <message>
        <source>By the counts of its markers alone this guess would fit every row; by their order it does not.</source>
        <translation>D&apos;après le seul nombre des marqueurs, cette proposition conviendrait à chaque ligne&#xa0;; d&apos;après leur ordre, non.</translation>
    </message>
    <message>
        <source>Secrets that fit every row played so far: %1. List them?</source>
        <translation>Secrets compatibles avec toutes les lignes jouées jusqu&apos;ici&#xa0;: %1. Les afficher&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quorvane::PlayHelpTexts</name>
    <message>
        <source>green</source>
        <extracomment>A row&apos;s marker: a right digit in the right place.</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A row&apos;s marker: a right digit in another place.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A row&apos;s marker left blank: no more of the secret&apos;s digits in the guess.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The four markers of a row, from the left, each &quot;green&quot;, &quot;red&quot; or &quot;blank&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>This guess holds the %1 more than once; the secret&apos;s four digits are all different.</source>
        <extracomment>%1 is a digit.</extracomment>
        <translation>Cet essai contient le %1 plus d&apos;une fois&#xa0;; les quatre chiffres du secret sont tous différents.</translation>
    </message>
    <message>
        <source>Row %1 showed %2; were this guess the secret, it would have shown %3.</source>
        <extracomment>%1 is the row&apos;s number on the board, %2 and %3 its four markers in words.</extracomment>
        <translation>La ligne %1 a montré %2&#xa0;; si cet essai était le secret, elle aurait montré %3.</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS&#xa0;: Réparation de Quorvane en cours</translation>
    </message>
    <message>
        <source>The Quorvane is running, so there is nothing to repair. Nothing was changed.</source>
        <translation>Quorvane est en cours d&apos;exécution&#xa0;: il n&apos;y a rien à réparer. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>quorvane::ReviewWindow</name>
    <message>
        <source>The game history is in use. Try again in a moment.</source>
        <translation>L&apos;historique est occupé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>L&apos;historique des parties est illisible.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie jouée</translation>
    </message>
    <message>
        <source>Being worked out</source>
        <translation>En cours de calcul</translation>
    </message>
    <message>
        <source>The coach is working out the rows to expect...</source>
        <translation>Le coach calcule les lignes attendues...</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are complete.</source>
        <translation>Les calculs du coach sont terminés.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>L&apos;historique des parties a été écrit par une version plus récente de Quorvane. Cette version le laisse tel quel.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
</context>
<context>
    <name>quorvane::ScoreChart</name>
    <message>
        <source>No games.</source>
        <translation>Aucune partie.</translation>
    </message>
    <message>
        <source>The score after 1 game: %1.</source>
        <translation>Le score après 1 partie&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The score after each of %Ln games: %1 after the first, %2 after the last, lowest %3, highest %4.</source>
        <translation>
            <numerusform>Le score après %Ln partie&#xa0;: %1 après la première, %2 après la dernière, minimum %3, maximum %4.</numerusform>
            <numerusform>Le score après chacune des %Ln parties&#xa0;: %1 après la première, %2 après la dernière, minimum %3, maximum %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>Digit %1, ruled out</source>
        <translation>Chiffre %1, exclu</translation>
    </message>
    <message>
        <source>Digit %1, in the secret</source>
        <translation>Chiffre %1, dans le secret</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>No rows.</source>
        <translation>Aucune ligne.</translation>
    </message>
    <message>
        <source>Row %1: no wins.</source>
        <translation>Ligne %1&#xa0;: aucune victoire.</translation>
    </message>
    <message>
        <source>Row %1: 1 win.</source>
        <translation>Ligne %1&#xa0;: 1 victoire.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: %Ln wins.</source>
        <translation>
            <numerusform>Ligne %1&#xa0;: %Ln victoire.</numerusform>
            <numerusform>Ligne %1&#xa0;: %Ln victoires.</numerusform>
        </translation>
    </message>
</context>
</TS>
