<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Time spent : %1:%2:%3</source>
        <translation>Temps écoulé : %1:%2:%3</translation>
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
        <translation>Temps écoulé :  0:0:0</translation>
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
        <translation>Votre score :</translation>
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
        <translation>Revoir la dernière partie...</translation>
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
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source> TELMORANS : Required to Run this program as Administrator</source>
        <translation> TELMORANS : exécution en tant qu&apos;administrateur requise</translation>
    </message>
    <message>
        <source>RT-button click of Quorvane desk top icon-&gt;Select Properties -&gt; select Compatibility Tab-&gt;Check box and select Windows-95-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt; Opens dialog for compatibility for all users-&gt;Repeat again all done for Compatibility Tab i.e. Check box and select Windows-2000-&gt;under privilege level click [Run this program as Administrator]-&gt;Click [Apply] button-&gt;Then click [Show settings for all users]-&gt;[Apply]-&gt;[OK]-&gt; [OK].</source>
        <translation>Clic droit sur l&apos;icône Quorvane du Bureau -&gt; Propriétés -&gt; onglet Compatibilité -&gt; cochez la case et choisissez Windows 95 -&gt; sous Niveau de privilège, cochez [Exécuter ce programme en tant qu&apos;administrateur] -&gt; [Appliquer] -&gt; puis [Modifier les paramètres pour tous les utilisateurs] -&gt; une fenêtre s&apos;ouvre -&gt; refaites-y les mêmes étapes : cochez la case et choisissez Windows 2000 -&gt; sous Niveau de privilège, cochez [Exécuter ce programme en tant qu&apos;administrateur] -&gt; [Appliquer] -&gt; [Modifier les paramètres pour tous les utilisateurs] -&gt; [Appliquer] -&gt; [OK] -&gt; [OK].</translation>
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
        <translation> TELMORANS : Réparer Quorvane</translation>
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
        <translation>Reste
avant</translation>
    </message>
    <message>
        <source>The secrets still possible before this row</source>
        <translation>Les secrets encore possibles avant cette ligne</translation>
    </message>
    <message>
        <source>Possible
after</source>
        <translation>Reste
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
après le coach</translation>
    </message>
    <message>
        <source>Your guess
costs</source>
        <translation>Votre essai
coûte</translation>
    </message>
    <message>
        <source>The rows to expect that your guess costs against the coach&apos;s</source>
        <translation>Les lignes attendues que votre essai coûte face à celui du coach</translation>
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
        <translation>Les lignes encore nécessaires en moyenne après l&apos;essai du coach, celle-ci comprise : le moins possible parmi les essais de quatre chiffres différents</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source> Your Score : %1</source>
        <translation> Votre score : %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>none</source>
        <translation>néant</translation>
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
        <translation>Taux de réussite global</translation>
    </message>
    <message>
        <source>Average winning row</source>
        <translation>Lignes par victoire</translation>
    </message>
    <message>
        <source>Best row</source>
        <translation>Meilleure ligne</translation>
    </message>
    <message>
        <source>Fastest win</source>
        <translation>Victoire la plus rapide</translation>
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
        <translation>L’historique des parties a été écrit par une version plus récente de Quorvane. Cette version le laisse tel quel.</translation>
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
        <translation>TELMORANS : connexion Internet requise</translation>
    </message>
    <message>
        <source>Active Internet connection is required.</source>
        <translation>Une connexion Internet active est requise.</translation>
    </message>
    <message>
        <source>TELMORANS : Update - </source>
        <translation>TELMORANS : Mise à jour - </translation>
    </message>
    <message>
        <source>updates available. Send email for the link to download Updates</source>
        <translation>Mises à jour disponibles. Envoyez un courriel pour recevoir le lien de téléchargement.</translation>
    </message>
    <message>
        <source>TELMORANS : Update</source>
        <translation>TELMORANS : Mise à jour</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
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
        <translation>Courriel : </translation>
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
        <translation>Quorvane, partie du jour du %1 : %2</translation>
    </message>
    <message>
        <source>Quorvane, a random game: %1</source>
        <translation>Quorvane, une partie au hasard : %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Temps de jeu : %1</translation>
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
        <translation>TELMORANS : ERREUR</translation>
    </message>
    <message>
        <source>Run &quot;Repair The Quorvane.&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS<byte value="xd"/>
*Please Run this program as an administrator.</source>
        <translation>Lancez « Réparation de Quorvane » depuis Démarrer &gt; Tous les programmes. / Fichiers installés manquants. Contact : TELMORANS<byte value="xd"/>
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
        <translation>TELMORANS : ERREUR</translation>
    </message>
    <message>
        <source>Please Run this program as an administrator.<byte value="xd"/>
Run &quot;Repair TELM-NVS Module&quot; from start &gt;All Programs./Installed files missing. Contact: TELMORANS</source>
        <translation>Veuillez exécuter ce programme en tant qu&apos;administrateur.<byte value="xd"/>
Lancez « Repair TELM-NVS Module » depuis Démarrer &gt; Tous les programmes. / Fichiers installés manquants. Contact : TELMORANS</translation>
    </message>
    <message>
        <source> Ver. %1.%2.%3</source>
        <translation> Version %1.%2.%3</translation>
    </message>
    <message>
        <source>TELMORANS: Files missing</source>
        <translation>TELMORANS : fichiers manquants</translation>
    </message>
    <message>
        <source>Installed Files missing</source>
        <translation>Des fichiers installés sont manquants</translation>
    </message>
    <message>
        <source>You have selected identical numbers. Resulting tips may be partially true. Wish to continue?</source>
        <translation>Vous avez choisi des chiffres identiques. Les indices obtenus peuvent n&apos;être que partiellement justes. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Row %1: %2 in place, %3 not in place</source>
        <translation>Ligne %1, bien placés : %2, mal placés : %3</translation>
    </message>
    <message>
        <source>Found in row %1</source>
        <translation>Trouvé à la ligne %1</translation>
    </message>
    <message>
        <source>Not found: the secret was %1</source>
        <translation>Non trouvé : le secret était %1</translation>
    </message>
    <message>
        <source>Given up: the secret was %1</source>
        <translation>Abandon : le secret était %1</translation>
    </message>
    <message>
        <source>Secret digit %1: %2</source>
        <translation>Chiffre secret %1 : %2</translation>
    </message>
    <message>
        <source>Secret digit %1: hidden</source>
        <translation>Chiffre secret %1 : masqué</translation>
    </message>
    <message>
        <source>Row %1, cell %2: %3</source>
        <translation>Ligne %1, case %2 : %3</translation>
    </message>
    <message>
        <source>Row %1, cell %2: empty</source>
        <translation>Ligne %1, case %2 : vide</translation>
    </message>
    <message>
        <source>Row %1, marker %2: %3</source>
        <translation>Ligne %1, marqueur %2 : %3</translation>
    </message>
</context>
<context>
    <name>quorvane::RepairWindow</name>
    <message>
        <source> TELMORANS : Repairing The Quorvane</source>
        <translation> TELMORANS : Réparation de Quorvane en cours</translation>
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
        <translation>Les chiffres du coach sont complets.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Quorvane. This version leaves it as it is.</source>
        <translation>L’historique des parties a été écrit par une version plus récente de Quorvane. Cette version le laisse tel quel.</translation>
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
        <translation>Le score après 1 partie : %1.</translation>
    </message>
    <message>
        <source>The score after each of %1 games: %2 after the first, %3 after the last, lowest %4, highest %5.</source>
        <translation>Le score après chacune des %1 parties : %2 après la première, %3 après la dernière, minimum %4, maximum %5.</translation>
    </message>
</context>
<context>
    <name>quorvane::TrayWindow</name>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeWindow</name>
    <message>
        <source>Email : %1</source>
        <translation>Courriel : %1</translation>
    </message>
</context>
<context>
    <name>quorvane::WinsByRowChart</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>1 win</source>
        <translation>1 victoire</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 victoires</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>No rows.</source>
        <translation>Aucune ligne.</translation>
    </message>
</context>
</TS>
