<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoxHistoryDialog</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>The record has no call box %1.</source>
        <translation>Le registre n’a aucun boîtier %1.</translation>
    </message>
    <message>
        <source>%1: no name bound to it</source>
        <translation>%1 : aucun nom ne lui est lié</translation>
    </message>
    <message>
        <source>No backup.</source>
        <translation>Aucune sauvegarde.</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Sauvegardes, la plus récente d’abord :</translation>
    </message>
    <message>
        <source>The record can&apos;t be read.</source>
        <translation>Le registre ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Faite</translation>
    </message>
    <message>
        <source>Not made: %1</source>
        <translation>Non faite : %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>A transfer to the call box is running. Closing now stops it and can leave the call box without working software.</source>
        <translation>Un transfert vers le boîtier est en cours. Fermer maintenant l’interrompt et peut laisser le boîtier sans logiciel fonctionnel.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>The station is waiting for call boxes. Closing stops the station.</source>
        <translation>La station attend des boîtiers. Fermer arrête la station.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Closing now stops it in the middle: the report marks it cancelled and it must be provisioned again.</source>
        <translation>La station configure :
%1
Fermer maintenant l’arrête en cours de route : le rapport le marque annulé et il faudra le configurer à nouveau.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Stopping now leaves it half done: the report marks it cancelled and it must be provisioned again.</source>
        <translation>La station configure :
%1
Arrêter maintenant le laisse à moitié fait : le rapport le marque annulé et il faudra le configurer à nouveau.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1, step: %2</source>
        <translation>%1, étape : %2</translation>
    </message>
</context>
<context>
    <name>ConfigureCallbox</name>
    <message>
        <source>VR520X - SN08722AAXXXX</source>
        <translation>VR520X - SN08722AAXXXX</translation>
    </message>
    <message>
        <source>Deploy Settings</source>
        <translation>Déployer</translation>
    </message>
    <message>
        <source>Software Version vr5.01x</source>
        <translation>Version du logiciel vr5.01x</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Call Box Info &amp; Settings</source>
        <translation>Infos et paramètres</translation>
    </message>
    <message>
        <source>Profile ID *</source>
        <translation>ID de profil *</translation>
    </message>
    <message>
        <source>Call Box Name *</source>
        <translation>Nom du boîtier *</translation>
    </message>
    <message>
        <source>The call box name exceeds the display limit. Please re-enter.</source>
        <translation>Le nom est trop long pour l’écran du boîtier. Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>Call Box Mode *</source>
        <translation>Mode du boîtier *</translation>
    </message>
    <message>
        <source>1-Way Help Button</source>
        <translation>Bouton d’aide unidirectionnel</translation>
    </message>
    <message>
        <source>2-Way Call Box</source>
        <translation>Boîtier d’appel bidirectionnel</translation>
    </message>
    <message>
        <source>Base Station</source>
        <translation>Station de base</translation>
    </message>
    <message>
        <source>Top Programmable Button *</source>
        <translation>Bouton programmable supérieur *</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>End alert or call</source>
        <translation>Fin d’alerte ou d’appel</translation>
    </message>
    <message>
        <source>Volume *</source>
        <translation>Volume *</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Niveau 5</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Niveau 6</translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation>Niveau 7</translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation>Niveau 8</translation>
    </message>
    <message>
        <source>Level 9</source>
        <translation>Niveau 9</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Niveau 10</translation>
    </message>
    <message>
        <source>Brightness *</source>
        <translation>Luminosité *</translation>
    </message>
    <message>
        <source>Level 0</source>
        <translation>Niveau 0</translation>
    </message>
    <message>
        <source>Contrast *</source>
        <translation>Contraste *</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Paramètres d’appel</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Select Channel *</source>
        <translation>Canal *</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Call Cycle (1-30 times) *</source>
        <translation>Cycle d’appel (1 à 30 fois) *</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 fois</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 fois</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 fois</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 fois</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 fois</translation>
    </message>
    <message>
        <source>6 times</source>
        <translation>6 fois</translation>
    </message>
    <message>
        <source>7 times</source>
        <translation>7 fois</translation>
    </message>
    <message>
        <source>8 times</source>
        <translation>8 fois</translation>
    </message>
    <message>
        <source>9 times</source>
        <translation>9 fois</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 fois</translation>
    </message>
    <message>
        <source>11 times</source>
        <translation>11 fois</translation>
    </message>
    <message>
        <source>12 times</source>
        <translation>12 fois</translation>
    </message>
    <message>
        <source>13 times</source>
        <translation>13 fois</translation>
    </message>
    <message>
        <source>14 times</source>
        <translation>14 fois</translation>
    </message>
    <message>
        <source>15 times</source>
        <translation>15 fois</translation>
    </message>
    <message>
        <source>16 times</source>
        <translation>16 fois</translation>
    </message>
    <message>
        <source>17 times</source>
        <translation>17 fois</translation>
    </message>
    <message>
        <source>18 times</source>
        <translation>18 fois</translation>
    </message>
    <message>
        <source>19 times</source>
        <translation>19 fois</translation>
    </message>
    <message>
        <source>20 times</source>
        <translation>20 fois</translation>
    </message>
    <message>
        <source>21 times</source>
        <translation>21 fois</translation>
    </message>
    <message>
        <source>22 times</source>
        <translation>22 fois</translation>
    </message>
    <message>
        <source>23 times</source>
        <translation>23 fois</translation>
    </message>
    <message>
        <source>24 times</source>
        <translation>24 fois</translation>
    </message>
    <message>
        <source>25 times</source>
        <translation>25 fois</translation>
    </message>
    <message>
        <source>26 times</source>
        <translation>26 fois</translation>
    </message>
    <message>
        <source>27 times</source>
        <translation>27 fois</translation>
    </message>
    <message>
        <source>28 times</source>
        <translation>28 fois</translation>
    </message>
    <message>
        <source>29 times</source>
        <translation>29 fois</translation>
    </message>
    <message>
        <source>30 times</source>
        <translation>30 fois</translation>
    </message>
    <message>
        <source>Cycle Delay (30-180 seconds) *</source>
        <translation>Délai de cycle (30 à 180 secondes) *</translation>
    </message>
    <message>
        <source>Channel Ready Delay (8-120 seconds) *</source>
        <translation>Délai canal prêt (8 à 120 secondes) *</translation>
    </message>
    <message>
        <source>Hold Off Period (30-180 seconds) *</source>
        <translation>Période d’attente (30 à 180 secondes) *</translation>
    </message>
    <message>
        <source>Assurance Message</source>
        <translation>Message de confirmation</translation>
    </message>
    <message>
        <source>Set Assurance Message *</source>
        <translation>Message de confirmation *</translation>
    </message>
    <message>
        <source>Upload Assurance Message</source>
        <translation>Envoyer le message de confirmation</translation>
    </message>
    <message>
        <source>Play Message</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Upload Message</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Radio Message</source>
        <translation>Message radio</translation>
    </message>
    <message>
        <source>Set Radio Message *</source>
        <translation>Message radio *</translation>
    </message>
    <message>
        <source>Upload Radio Message</source>
        <translation>Envoyer le message radio</translation>
    </message>
    <message>
        <source>Battery Message</source>
        <translation>Message de batterie</translation>
    </message>
    <message>
        <source>Set Battery Message *</source>
        <translation>Message de batterie *</translation>
    </message>
    <message>
        <source>Upload Battery Message</source>
        <translation>Envoyer le message de batterie</translation>
    </message>
    <message>
        <source>VR520X - </source>
        <translation>VR520X - </translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Call All Available</source>
        <translation>Appeler tous les disponibles</translation>
    </message>
    <message>
        <source>Page All Available</source>
        <translation>Appel général aux disponibles</translation>
    </message>
    <message>
        <source>Private Reply</source>
        <translation>Réponse privée</translation>
    </message>
    <message>
        <source>select update software</source>
        <translation>Choisir le logiciel de mise à jour</translation>
    </message>
    <message>
        <source>(*.bin)</source>
        <translation>(*.bin)</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>Choisir un fichier audio</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Le fichier de paramètres n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Save Settings File</source>
        <translation>Enregistrer le fichier de paramètres</translation>
    </message>
    <message>
        <source>Call box settings (*.json)</source>
        <translation>Paramètres du boîtier (*.json)</translation>
    </message>
    <message>
        <source>Load Settings File</source>
        <translation>Charger un fichier de paramètres</translation>
    </message>
    <message>
        <source>This file is not a valid call box settings file.</source>
        <translation>Ce fichier n’est pas un fichier de paramètres de boîtier valide.</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Mode : %1</translation>
    </message>
    <message>
        <source>the message player could not be loaded</source>
        <translation>le lecteur de messages n’a pas pu être chargé</translation>
    </message>
    <message>
        <source>the player did not stop at its end</source>
        <translation>le lecteur ne s’est pas arrêté à la fin</translation>
    </message>
    <message>
        <source>the player did not start</source>
        <translation>le lecteur n’a pas démarré</translation>
    </message>
    <message>
        <source>no audio player plugins are installed: install %1</source>
        <translation>aucun module de lecture audio n’est installé : installez %1</translation>
    </message>
    <message>
        <source>the player gave no reason</source>
        <translation>le lecteur n’a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>ConfigureNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Avis important</translation>
    </message>
    <message>
        <source>Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.</source>
        <translation>Utilisez la façade et l’alimentation adaptées au mode choisi, pour des performances et une sécurité optimales.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>On the call box</source>
        <translation>Sur le boîtier</translation>
    </message>
    <message>
        <source>After deploying</source>
        <translation>Après le déploiement</translation>
    </message>
    <message>
        <source>Settings that will change: %1</source>
        <translation>Paramètres qui vont changer : %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>text after the closing quote</source>
        <translation>du texte après le guillemet fermant</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <source>a quoted field that never ends</source>
        <translation>un champ entre guillemets qui ne se termine jamais</translation>
    </message>
</context>
<context>
    <name>DatabaseRecord</name>
    <message>
        <source>The record %1 could not be written</source>
        <translation>Le registre %1 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>record: %1</source>
        <translation>record : %1</translation>
    </message>
    <message>
        <source>The record %1 is not open</source>
        <translation>Le registre %1 n’est pas ouvert</translation>
    </message>
    <message>
        <source>report: %1 could not be written: %2</source>
        <translation>report : %1 n’a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>DemoMode</name>
    <message>
        <source> (demo)</source>
        <translation> (démo)</translation>
    </message>
    <message>
        <source>Demo mode: the call box is simulated on %1. No real call box is involved.</source>
        <translation>Mode démo : le boîtier est simulé sur %1. Aucun boîtier réel n’est utilisé.</translation>
    </message>
    <message>
        <source>Demo mode is not available on this platform.</source>
        <translation>Le mode démo n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>Unknown demo fault &quot;%1&quot;: expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.</source>
        <translation>Panne de démo inconnue « %1 » : attendu TYPE:NTH:ACTION[:VALUE], par exemple C6:2:nack.</translation>
    </message>
    <message>
        <source>Demo mode could not open a pseudo-terminal; the tool starts without it.</source>
        <translation>Le mode démo n’a pas pu ouvrir de pseudo-terminal ; l’outil démarre sans lui.</translation>
    </message>
    <message>
        <source>ACTION is one of: %1.</source>
        <translation>ACTION est l’une de : %1.</translation>
    </message>
</context>
<context>
    <name>FailureSentence</name>
    <message>
        <source>Reading the call box configuration failed. Check the USB-C connection and try again.</source>
        <translation>La lecture de la configuration du boîtier a échoué. Vérifiez la connexion USB-C et réessayez.</translation>
    </message>
    <message>
        <source>Deploying the settings failed. Check the USB-C connection and try again.</source>
        <translation>Le déploiement des paramètres a échoué. Vérifiez la connexion USB-C et réessayez.</translation>
    </message>
    <message>
        <source>The software update failed. Check the USB-C connection and try again.</source>
        <translation>La mise à jour du logiciel a échoué. Vérifiez la connexion USB-C et réessayez.</translation>
    </message>
    <message>
        <source>Uploading the message failed. Check the USB-C connection and try again.</source>
        <translation>L’envoi du message a échoué. Vérifiez la connexion USB-C et réessayez.</translation>
    </message>
    <message>
        <source>The call box port is in use by another program. Close that program and try again.</source>
        <translation>Le port du boîtier est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>Another transfer to the call box is still running. Wait until it ends and try again.</source>
        <translation>Un autre transfert vers le boîtier est encore en cours. Attendez qu’il se termine et réessayez.</translation>
    </message>
    <message>
        <source>The software file could not be opened. Choose another file and try again.</source>
        <translation>Le fichier du logiciel n’a pas pu être ouvert. Choisissez un autre fichier et réessayez.</translation>
    </message>
    <message>
        <source>The software file is empty. Choose another file.</source>
        <translation>Le fichier du logiciel est vide. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>The software file is too large for the call box.</source>
        <translation>Le fichier du logiciel est trop volumineux pour le boîtier.</translation>
    </message>
    <message>
        <source>USB-C has been unplugged.</source>
        <translation>Le câble USB-C a été débranché.</translation>
    </message>
    <message>
        <source>No call box found. Connect it with the USB-C cable and try again.</source>
        <translation>Aucun boîtier trouvé. Branchez-le avec le câble USB-C et réessayez.</translation>
    </message>
    <message>
        <source>You may not use %1. Install the tool&apos;s package (it grants access), or add your user to the group dialout and log in again.</source>
        <translation>Vous n’avez pas le droit d’utiliser %1. Installez le paquet de l’outil (il donne l’accès), ou ajoutez votre utilisateur au groupe dialout et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The call box already holds these settings.</source>
        <translation>Le boîtier contient déjà ces paramètres.</translation>
    </message>
    <message>
        <source>Stopped before the end: provision this call box again.</source>
        <translation>Arrêté avant la fin : provisionnez de nouveau ce boîtier.</translation>
    </message>
    <message>
        <source>The station stopped without finishing this call box: power loss or a crash.</source>
        <translation>La station s’est arrêtée sans finir ce boîtier : coupure de courant ou plantage.</translation>
    </message>
    <message>
        <source>The names list gives this call box a name that another call box holds in the record.</source>
        <translation>La liste de noms donne à ce boîtier un nom qu’un autre boîtier porte dans le registre.</translation>
    </message>
    <message>
        <source>You may not use %1. Only the user at the computer&apos;s own screen and keyboard, and members of the group dialout, may: log in there, or add your user to the group dialout and log in again.</source>
        <translation>Vous n’avez pas le droit d’utiliser %1. Seuls l’utilisateur assis devant l’écran et le clavier de l’ordinateur et les membres du groupe dialout le peuvent : connectez-vous là, ou ajoutez votre utilisateur au groupe dialout et reconnectez-vous.</translation>
    </message>
    <message>
        <source>There is no port %1. Check the port name, or connect the call box and try again.</source>
        <translation>Il n’existe pas de port %1. Vérifiez le nom du port, ou branchez le boîtier et réessayez.</translation>
    </message>
    <message>
        <source>The call box refused the settings.</source>
        <translation>Le boîtier a refusé les paramètres.</translation>
    </message>
    <message>
        <source>The call box refused the software.</source>
        <translation>Le boîtier a refusé le logiciel.</translation>
    </message>
    <message>
        <source>The call box refused the message.</source>
        <translation>Le boîtier a refusé le message.</translation>
    </message>
</context>
<context>
    <name>FieldMarks</name>
    <message>
        <source>Differs from the call box, which holds: %1</source>
        <translation>Diffère du boîtier, qui contient : %1</translation>
    </message>
    <message>
        <source>Differs from the call box</source>
        <translation>Diffère du boîtier</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 est un tube, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: nothing was written.</source>
        <translation>%1 est un dossier, pas un fichier : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file: nothing was written.</source>
        <translation>%1 est un périphérique, pas un fichier : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: nothing was written.</source>
        <translation>%1 est un tube, pas un fichier : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file: nothing was written.</source>
        <translation>%1 est un socket, pas un fichier : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 n’est pas un fichier ordinaire : rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.</source>
        <translation>Pour commencer, reliez le boîtier d’appel à l’ordinateur avec le câble USB-C.</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Choisir le port COM</translation>
    </message>
    <message>
        <source>Auto Select Com</source>
        <translation>Sélection auto du port</translation>
    </message>
    <message>
        <source>Com 1</source>
        <translation>Com 1</translation>
    </message>
    <message>
        <source>Com 2</source>
        <translation>Com 2</translation>
    </message>
    <message>
        <source>Com 3</source>
        <translation>Com 3</translation>
    </message>
    <message>
        <source>Status: Not Connected.</source>
        <translation>État : non connecté.</translation>
    </message>
    <message>
        <source>Read to Configure</source>
        <translation>Lire pour configurer</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>État : connecté</translation>
    </message>
    <message>
        <source>Status: Not Connected</source>
        <translation>État : non connecté</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Reading the call box…</source>
        <translation>Lecture du boîtier…</translation>
    </message>
</context>
<context>
    <name>LabelPage</name>
    <message>
        <source>the font %1 is missing</source>
        <translation>la police %1 est introuvable</translation>
    </message>
    <message>
        <source>the font %1 could not be loaded</source>
        <translation>la police %1 n’a pas pu être chargée</translation>
    </message>
    <message>
        <source>the QR code could not be made</source>
        <translation>le code QR n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the page could not be drawn on</source>
        <translation>la page n’a pas pu être dessinée</translation>
    </message>
    <message>
        <source>the label could not be finished</source>
        <translation>l’étiquette n’a pas pu être terminée</translation>
    </message>
</context>
<context>
    <name>LabelProgram</name>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>il n’y a pas d’imprimante « %1 » ; les imprimantes sont : %2</translation>
    </message>
    <message>
        <source>the label could not be staged: %1</source>
        <translation>l’étiquette n’a pas pu être préparée : %1</translation>
    </message>
    <message>
        <source>the printer %1 refused the label: %2</source>
        <translation>l’imprimante %1 a refusé l’étiquette : %2</translation>
    </message>
    <message>
        <source>the label request is not one</source>
        <translation>la demande d’étiquette n’en est pas une</translation>
    </message>
</context>
<context>
    <name>LabelSetup</name>
    <message>
        <source>expected width x height in millimetres, as 62x29</source>
        <translation>largeur x hauteur en millimètres attendue, comme 62x29</translation>
    </message>
    <message>
        <source>each side from %1 to %2 millimetres</source>
        <translation>chaque côté de %1 à %2 millimètres</translation>
    </message>
    <message>
        <source>the label program gave no reason</source>
        <translation>le programme d’étiquettes n’a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>LaneTile</name>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>link to the call box</source>
        <translation>liaison avec le boîtier</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>port in use</source>
        <translation>port occupé</translation>
    </message>
    <message>
        <source>call box unplugged</source>
        <translation>boîtier débranché</translation>
    </message>
    <message>
        <source>no call box on the port</source>
        <translation>aucun boîtier sur le port</translation>
    </message>
    <message>
        <source>no permission for the port</source>
        <translation>pas d’autorisation pour le port</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>arrêté avant la fin</translation>
    </message>
    <message>
        <source>a wrong request</source>
        <translation>une demande erronée</translation>
    </message>
    <message>
        <source>Lane %1</source>
        <translation>Voie %1</translation>
    </message>
    <message>
        <source>Lane %1 · %2</source>
        <translation>Voie %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, reste %2</translation>
    </message>
    <message>
        <source>On this box: %1</source>
        <translation>Sur ce boîtier : %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Cause : %1</translation>
    </message>
    <message>
        <source>call box already in another lane</source>
        <translation>boîtier déjà dans une autre voie</translation>
    </message>
    <message>
        <source>station stopped: power loss or a crash</source>
        <translation>station arrêtée : coupure de courant ou plantage</translation>
    </message>
    <message>
        <source>name held by another call box</source>
        <translation>nom porté par un autre boîtier</translation>
    </message>
    <message>
        <source>no such printer</source>
        <translation>imprimante inconnue</translation>
    </message>
    <message>
        <source>the printer refused it</source>
        <translation>l’imprimante l’a refusée</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>its file could not be written</source>
        <translation>son fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the label program is missing</source>
        <translation>le programme d’étiquettes manque</translation>
    </message>
    <message>
        <source>the label program failed</source>
        <translation>le programme d’étiquettes a échoué</translation>
    </message>
    <message>
        <source>Printing the label…</source>
        <translation>Impression de l’étiquette…</translation>
    </message>
    <message>
        <source>Label printed</source>
        <translation>Étiquette imprimée</translation>
    </message>
    <message>
        <source>No label: %1</source>
        <translation>Pas d’étiquette : %1</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>refused by the call box</source>
        <translation>refus du boîtier</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The language files were not found. The interface stays in its current language.</source>
        <translation>Les fichiers de langue sont introuvables. L’interface reste dans la langue actuelle.</translation>
    </message>
</context>
<context>
    <name>MenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Home / Configure Call Box</source>
        <translation>Accueil / Configurer le boîtier</translation>
    </message>
    <message>
        <source>Configure Call Box</source>
        <translation>Configurer le boîtier</translation>
    </message>
    <message>
        <source>Programming Tools Settings</source>
        <translation>Paramètres de l’outil de programmation</translation>
    </message>
    <message>
        <source>Provision Many</source>
        <translation>Configurer en série</translation>
    </message>
    <message>
        <source>Home / Updating Software</source>
        <translation>Accueil / Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Updating Software</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Home / Configure Call Box / Deployment</source>
        <translation>Accueil / Configurer le boîtier / Déploiement</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Déploiement</translation>
    </message>
    <message>
        <source>Home / Provision Many</source>
        <translation>Accueil / Configurer en série</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>The file could not be read as audio. Choose another file.</source>
        <translation>Le fichier n’a pas pu être lu comme fichier audio. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Audio file duration must not exceed 10 seconds. Please select another file.</source>
        <translation>Le fichier audio ne doit pas dépasser 10 secondes. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The audio file holds no sound. Choose another file.</source>
        <translation>Le fichier audio ne contient aucun son. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>The audio converter of this installation could not be loaded. Reinstall the tool.</source>
        <translation>Le convertisseur audio de cette installation n’a pas pu être chargé. Réinstallez l’outil.</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Avis important</translation>
    </message>
    <message>
        <source>Please ensure that the file you select is correct.</source>
        <translation>Vérifiez que le fichier choisi est le bon.</translation>
    </message>
    <message>
        <source>Uploading Progress:</source>
        <translation>Progression de l’envoi :</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J’ai compris</translation>
    </message>
</context>
<context>
    <name>MessageSlot</name>
    <message>
        <source>Assurance message</source>
        <translation>Message de confirmation</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Message radio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Message de batterie</translation>
    </message>
    <message>
        <source>This message could not be played: %1.</source>
        <translation>Ce message n’a pas pu être lu : %1.</translation>
    </message>
</context>
<context>
    <name>PostgresRecord</name>
    <message>
        <source>this PC&apos;s socket</source>
        <translation>le socket de ce PC</translation>
    </message>
    <message>
        <source>the login name</source>
        <translation>le nom de connexion</translation>
    </message>
    <message>
        <source>The record %1 (server %2, user %3): %4</source>
        <translation>Le registre %1 (serveur %2, utilisateur %3) : %4</translation>
    </message>
    <message>
        <source>the lock of station %1 is held by another session</source>
        <translation>le verrou de la station %1 est tenu par une autre session</translation>
    </message>
</context>
<context>
    <name>ProcessLabelPrinter</name>
    <message>
        <source>the label program %1 is not installed</source>
        <translation>le programme d’étiquettes %1 n’est pas installé</translation>
    </message>
    <message>
        <source>the label program %1 could not be started: %2</source>
        <translation>le programme d’étiquettes %1 n’a pas pu démarrer : %2</translation>
    </message>
    <message>
        <source>the label program did not finish within %1 s</source>
        <translation>le programme d’étiquettes n’a pas fini en %1 s</translation>
    </message>
    <message>
        <source>the label program stopped: %1</source>
        <translation>le programme d’étiquettes s’est arrêté : %1</translation>
    </message>
    <message>
        <source>the label program gave no PDF</source>
        <translation>le programme d’étiquettes n’a donné aucun PDF</translation>
    </message>
    <message>
        <source>the label program answered nonsense (exit code %1): %2</source>
        <translation>le programme d’étiquettes a répondu n’importe quoi (code de sortie %1) : %2</translation>
    </message>
    <message>
        <source>the label program&apos;s answer and exit code %1 disagree</source>
        <translation>la réponse du programme d’étiquettes et son code de sortie %1 ne concordent pas</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;: this computer has no printer</source>
        <translation>il n’y a pas d’imprimante « %1 » : cet ordinateur n’a aucune imprimante</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>il n’y a pas d’imprimante « %1 » ; les imprimantes sont : %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>ProfileSummary</name>
    <message>
        <source>%1 (every call box)</source>
        <translation>%1 (chaque boîtier)</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>depuis %1 : %2</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>chaque boîtier garde la sienne</translation>
    </message>
</context>
<context>
    <name>ProgrammingTool</name>
    <message>
        <source> | VR520X Programming Tool</source>
        <translation> | Outil de programmation VR520X</translation>
    </message>
    <message>
        <source> Home</source>
        <translation> Accueil</translation>
    </message>
    <message>
        <source> Configure Call Box</source>
        <translation> Configurer le boîtier</translation>
    </message>
    <message>
        <source> Programming 
 Tools Settings</source>
        <translation> Paramètres de l’outil 
 de programmation</translation>
    </message>
    <message>
        <source>Path / Page</source>
        <translation>Chemin / Page</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No Available COM Port</source>
        <translation>Aucun port COM disponible</translation>
    </message>
    <message>
        <source> Provision Many</source>
        <translation> Configurer 
 en série</translation>
    </message>
</context>
<context>
    <name>ProvisionPage</name>
    <message>
        <source>Assurance message</source>
        <translation>Message de confirmation</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Message radio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Message de batterie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Provision call box after call box from one profile: choose the profile, press Start, then connect each call box in turn.</source>
        <translation>Configurez les boîtiers l’un après l’autre à partir d’un même profil : choisissez le profil, appuyez sur Démarrer, puis branchez chaque boîtier à tour de rôle.</translation>
    </message>
    <message>
        <source>Choose Profile</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>No profile chosen</source>
        <translation>Aucun profil choisi</translation>
    </message>
    <message>
        <source>Provisioning profile (*.json)</source>
        <translation>Profil de configuration en série (*.json)</translation>
    </message>
    <message>
        <source>This profile can&apos;t be used.</source>
        <translation>Ce profil ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Press Start to provision call boxes.</source>
        <translation>Appuyez sur Démarrer pour configurer les boîtiers.</translation>
    </message>
    <message>
        <source>Choose a profile.</source>
        <translation>Choisissez un profil.</translation>
    </message>
    <message>
        <source>Settings: %1, %2</source>
        <translation>Paramètres : %1, %2</translation>
    </message>
    <message>
        <source>Name of the next call box: %1</source>
        <translation>Nom du boîtier suivant : %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>chaque boîtier garde la sienne</translation>
    </message>
    <message>
        <source>Messages: %1</source>
        <translation>Messages : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Software: not updated</source>
        <translation>Logiciel : non mis à jour</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Logiciel : %1</translation>
    </message>
    <message>
        <source>Software: %1 (call boxes at %2 are skipped)</source>
        <translation>Logiciel : %1 (les boîtiers déjà en %2 sont ignorés)</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport : %1</translation>
    </message>
    <message>
        <source>from %1 (call boxes listed: %2)</source>
        <translation>d’après %1 (boîtiers listés : %2)</translation>
    </message>
    <message>
        <source>Every call box gets:</source>
        <translation>Chaque boîtier reçoit :</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Ouvrir le dossier des sauvegardes</translation>
    </message>
    <message>
        <source>There is no report yet: %1</source>
        <translation>Il n’y a pas encore de rapport : %1</translation>
    </message>
    <message>
        <source>No program of the desktop could open %1.</source>
        <translation>Aucun programme du bureau n’a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>There are no backups yet: %1</source>
        <translation>Il n’y a pas encore de sauvegardes : %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 terminés</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>Historique :</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Type or scan a call box&apos;s serial number and press Return to see what the record holds of it.</source>
        <translation>Saisissez ou scannez le numéro de série d’un boîtier et appuyez sur Entrée pour voir ce que le registre en contient.</translation>
    </message>
    <message>
        <source>The report could not be made from the record.</source>
        <translation>Le rapport n’a pas pu être tiré du registre.</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <source>Hide Profile</source>
        <translation>Masquer le profil</translation>
    </message>
    <message>
        <source>OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour</source>
        <translation>OK : %1 · Échecs : %2 · Essais échoués : %3 · %4 boîtiers par heure</translation>
    </message>
    <message>
        <source>Profile %1 · next name: %2</source>
        <translation>Profil %1 · nom suivant : %2</translation>
    </message>
</context>
<context>
    <name>ProvisionRecord</name>
    <message>
        <source>The record %1: %2</source>
        <translation>Le registre %1 : %2</translation>
    </message>
    <message>
        <source>%1: not a provisioning record (no schema version)</source>
        <translation>%1 : pas un registre de provisionnement (aucune version de schéma)</translation>
    </message>
    <message>
        <source>%1: record version %2: made by a newer version of the tool</source>
        <translation>%1 : registre version %2 : créé par une version plus récente de l’outil</translation>
    </message>
    <message>
        <source>The record %1: no station started</source>
        <translation>Le registre %1 : aucune station démarrée</translation>
    </message>
    <message>
        <source>The record %1: attempt %2 is no longer in progress (a station took this one for stopped)</source>
        <translation>Le registre %1 : la tentative %2 n’est plus en cours (une station a cru celle-ci arrêtée)</translation>
    </message>
    <message>
        <source>The record %1: no name to take</source>
        <translation>Le registre %1 : aucun nom à prendre</translation>
    </message>
    <message>
        <source>The record %1 needs Qt&apos;s %2 database driver: install the package %3.</source>
        <translation>Le registre %1 a besoin du pilote de base de données %2 de Qt : installez le paquet %3.</translation>
    </message>
    <message>
        <source>The record&apos;s address holds a password. Leave it out: the password goes in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.</source>
        <translation>L’adresse du registre contient un mot de passe. Retirez-le : le mot de passe va dans ~/.pgpass, PGPASSFILE, PGPASSWORD ou un fichier de service.</translation>
    </message>
    <message>
        <source>The record&apos;s address: the value of %1 may not hold a &quot;;&quot;</source>
        <translation>L’adresse du registre : la valeur de %1 ne peut pas contenir de « ; »</translation>
    </message>
    <message>
        <source>The record&apos;s address: &quot;%1&quot; is no connection keyword</source>
        <translation>L’adresse du registre : « %1 » n’est pas un mot-clé de connexion</translation>
    </message>
    <message>
        <source>The record %1 has no attempt of the call box %2</source>
        <translation>Le registre %1 n’a aucune tentative du boîtier %2</translation>
    </message>
</context>
<context>
    <name>ProvisioningStation</name>
    <message>
        <source>the station is already running</source>
        <translation>la station est déjà en marche</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>La sauvegarde %1 n’a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>The serial number %1 is not listed in %2.</source>
        <translation>Le numéro de série %1 ne figure pas dans %2.</translation>
    </message>
    <message>
        <source>The call box reports no known language.</source>
        <translation>Le boîtier n’indique aucune langue connue.</translation>
    </message>
    <message>
        <source>the call box at %1</source>
        <translation>le boîtier en %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, étape %2</translation>
    </message>
    <message>
        <source>The call box %1 is in lane %2 already.</source>
        <translation>Le boîtier %1 est déjà dans la voie %2.</translation>
    </message>
    <message>
        <source>label: labels can&apos;t be made here</source>
        <translation>label : les étiquettes ne peuvent pas être faites ici</translation>
    </message>
    <message>
        <source>%1. The station stopped.</source>
        <translation>%1. La station s’est arrêtée.</translation>
    </message>
</context>
<context>
    <name>RecordDiff</name>
    <message>
        <source>unknown (%1)</source>
        <translation>inconnu (%1)</translation>
    </message>
    <message>
        <source>The call box will be marked as holding its factory settings under a name of its own.</source>
        <translation>Le boîtier sera marqué comme ayant ses réglages d’usine sous un nom qui lui est propre.</translation>
    </message>
    <message>
        <source>The call box will no longer be marked as holding its factory settings under a name of its own.</source>
        <translation>Le boîtier ne sera plus marqué comme ayant ses réglages d’usine sous un nom qui lui est propre.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: missing</source>
        <translation>%1 : absent</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1 : %2 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3–%4</source>
        <translation>%1 : %2 est hors de %3–%4</translation>
    </message>
    <message>
        <source>format: %1 is not %2</source>
        <translation>format : %1 n’est pas %2</translation>
    </message>
    <message>
        <source>version: %1 is not supported</source>
        <translation>version : %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <source>%1: %2 is not text</source>
        <translation>%1 : %2 n’est pas du texte</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>le fichier dépasse %1 Kio</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>pas du JSON : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>Call Box Name</source>
        <translation>Nom du boîtier</translation>
    </message>
    <message>
        <source>Top Programmable Button</source>
        <translation>Bouton programmable supérieur</translation>
    </message>
    <message>
        <source>Cycle Delay</source>
        <translation>Délai de cycle</translation>
    </message>
    <message>
        <source>Hold Off Period</source>
        <translation>Période d’attente</translation>
    </message>
    <message>
        <source>Profile ID</source>
        <translation>ID de profil</translation>
    </message>
    <message>
        <source>Call Box Mode</source>
        <translation>Mode du boîtier</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Call Cycle</source>
        <translation>Cycle d’appel</translation>
    </message>
    <message>
        <source>Channel Ready Delay</source>
        <translation>Délai canal prêt</translation>
    </message>
    <message>
        <source>%1: %2 holds %3, which the call box cannot show</source>
        <translation>%1 : %2 contient %3, que le boîtier ne peut pas afficher</translation>
    </message>
    <message>
        <source>%1: %2 is longer than %3 characters</source>
        <translation>%1 : %2 dépasse %3 caractères</translation>
    </message>
    <message>
        <source>%1: %2 is too wide for the call box display</source>
        <translation>%1 : %2 est trop large pour l’écran du boîtier</translation>
    </message>
    <message>
        <source>%1: %2 is not offered in mode %3</source>
        <translation>%1 : %2 n’est pas proposé en mode %3</translation>
    </message>
    <message>
        <source>%1: %2 is above %3 (%4)</source>
        <translation>%1 : %2 dépasse %3 (%4)</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>le fichier n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>version %1 : créé par une version plus récente de l’outil</translation>
    </message>
    <message>
        <source>%1: missing; no call box is deployed without a name</source>
        <translation>%1 : manquant ; aucun boîtier n’est déployé sans nom</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Factory Settings Flag</source>
        <translation>Indicateur de réglages d’usine</translation>
    </message>
</context>
<context>
    <name>SnackBar</name>
    <message>
        <source>Software version is updated. Reboot your device now.</source>
        <translation>Le logiciel est à jour. Redémarrez l’appareil maintenant.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Device settings have been deployed. Reboot your device now.</source>
        <translation>Les paramètres ont été déployés. Redémarrez l’appareil maintenant.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Paramètres enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Settings loaded from %1.</source>
        <translation>Paramètres chargés depuis %1.</translation>
    </message>
    <message>
        <source>The message was uploaded to the call box.</source>
        <translation>Le message a été envoyé au boîtier.</translation>
    </message>
</context>
<context>
    <name>SqliteRecord</name>
    <message>
        <source>The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC&apos;s own disk; to share a record between PCs, give the address of a PostgreSQL server (postgresql://user@server/database).</source>
        <translation>Le registre %1 est sur un partage réseau (%2), où un fichier de registre n’est pas sûr. Gardez-le sur le disque de ce PC ; pour partager un registre entre PC, donnez l’adresse d’un serveur PostgreSQL (postgresql://utilisateur@serveur/base).</translation>
    </message>
    <message>
        <source>the file system does not take a write-ahead log</source>
        <translation>le système de fichiers n’accepte pas de journal d’écriture anticipée</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.</source>
        <translation>Lit, modifie et déploie la configuration d’un boîtier d’appel VR520X, envoie ses messages vocaux et met à jour son logiciel.</translation>
    </message>
    <message>
        <source>Work against a simulated call box instead of a real one.</source>
        <translation>Travailler avec un boîtier simulé au lieu d’un boîtier réel.</translation>
    </message>
    <message>
        <source>Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.</source>
        <translation>Fait mal se comporter le boîtier simulé, par exemple C6:2:nack (refuser le deuxième paquet d’une mise à jour du logiciel). S’écrit TYPE:NTH:ACTION[:VALUE] comme pour callbox-sim --fault ; peut être répété. Implique --demo.</translation>
    </message>
</context>
<context>
    <name>StationHeadline</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stopped: %1 done, %2 OK, %3 failed.</source>
        <translation>Arrêtée : %1 traités, %2 OK, %3 en échec.</translation>
    </message>
    <message>
        <source>Retrying %1: connect them in any lane.</source>
        <translation>Nouvel essai de %1 : branchez-les dans n’importe quelle voie.</translation>
    </message>
    <message>
        <source>Running: %1 of %2 lanes busy.</source>
        <translation>En marche : %1 voies occupées sur %2.</translation>
    </message>
    <message>
        <source>No failed call boxes left: waiting for new call boxes.</source>
        <translation>Plus aucun boîtier en échec : en attente de nouveaux boîtiers.</translation>
    </message>
    <message>
        <source>Waiting for call boxes (lanes: %1).</source>
        <translation>En attente de boîtiers (voies : %1).</translation>
    </message>
    <message>
        <source>Waiting for call boxes.</source>
        <translation>En attente de boîtiers.</translation>
    </message>
</context>
<context>
    <name>StationLane</name>
    <message>
        <source>Connect a call box</source>
        <translation>Branchez un boîtier</translation>
    </message>
    <message>
        <source>Done: unplug the call box</source>
        <translation>Terminé : débranchez le boîtier</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Not retried: it did not fail in this run</source>
        <translation>Pas de nouvel essai : il n’a pas échoué dans cette série</translation>
    </message>
    <message>
        <source>Stopped: provision it again</source>
        <translation>Arrêté : à refaire</translation>
    </message>
    <message>
        <source>Stopped at %1: provision it again</source>
        <translation>Arrêté à l’étape %1 : à refaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ARRÊTÉ</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1: %2 does not exist</source>
        <translation>%1 : %2 n’existe pas</translation>
    </message>
    <message>
        <source>%1: %2 is not a readable file</source>
        <translation>%1 : %2 n’est pas un fichier lisible</translation>
    </message>
    <message>
        <source>%1: expected a text</source>
        <translation>%1 : texte attendu</translation>
    </message>
    <message>
        <source>names: %1 could not be read: %2</source>
        <translation>names : %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>names: line %1 of %2 is not serial,name</source>
        <translation>names : la ligne %1 de %2 n’est pas de la forme serial,name</translation>
    </message>
    <message>
        <source>names: line %1 of %2 has no serial number</source>
        <translation>names : la ligne %1 de %2 n’a pas de numéro de série</translation>
    </message>
    <message>
        <source>names: line %1 of %2: %3</source>
        <translation>names : ligne %1 de %2 : %3</translation>
    </message>
    <message>
        <source>names: %1 lists no call box</source>
        <translation>names : %1 ne liste aucun boîtier</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the call box</source>
        <translation>le nom « %1 » est trop long pour le boîtier</translation>
    </message>
    <message>
        <source>the profile could not be read: %1</source>
        <translation>le profil n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>the profile is larger than any profile can be</source>
        <translation>le profil dépasse la taille maximale d’un profil</translation>
    </message>
    <message>
        <source>the profile is not a JSON object</source>
        <translation>le profil n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>format: expected &quot;%1&quot;</source>
        <translation>format : "%1" attendu</translation>
    </message>
    <message>
        <source>version: expected %1</source>
        <translation>version : %1 attendu</translation>
    </message>
    <message>
        <source>settings: a settings file is required</source>
        <translation>settings : un fichier de paramètres est requis</translation>
    </message>
    <message>
        <source>settings: %1 is not a valid settings file: %2</source>
        <translation>settings : %1 n’est pas un fichier de paramètres valide : %2</translation>
    </message>
    <message>
        <source>names: expected an object with a pattern or a csv</source>
        <translation>names : objet attendu avec pattern ou csv</translation>
    </message>
    <message>
        <source>names: the pattern needs {n}, or give a csv</source>
        <translation>names : pattern doit contenir {n}, sinon indiquez csv</translation>
    </message>
    <message>
        <source>names.start: expected a whole number of 0 or more</source>
        <translation>names.start : nombre entier supérieur ou égal à 0 attendu</translation>
    </message>
    <message>
        <source>names.digits: expected a whole number from 0 to 9</source>
        <translation>names.digits : nombre entier de 0 à 9 attendu</translation>
    </message>
    <message>
        <source>names.pattern: %1</source>
        <translation>names.pattern : %1</translation>
    </message>
    <message>
        <source>software: expected an object with an image</source>
        <translation>software : objet attendu avec image</translation>
    </message>
    <message>
        <source>software.image: a software image is required</source>
        <translation>software.image : une image logicielle est requise</translation>
    </message>
    <message>
        <source>software.image: %1 can&apos;t be sent to a call box</source>
        <translation>software.image : %1 ne peut pas être envoyé à un boîtier</translation>
    </message>
    <message>
        <source>report: %1 is a folder</source>
        <translation>report : %1 est un dossier</translation>
    </message>
    <message>
        <source>backups: %1 is not a folder</source>
        <translation>backups : %1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>language: &quot;%1&quot; is none of %2</source>
        <translation>language : "%1" ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>messages: expected an object of %1 files</source>
        <translation>messages : objet attendu avec des fichiers %1</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>%1%2: %3; use %4</source>
        <translation>%1%2 : %3 ; utilisez %4</translation>
    </message>
    <message>
        <source>%1%2: %3; did you mean %1%4?</source>
        <translation>%1%2 : %3 ; vouliez-vous dire %1%4 ?</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>version %1 : créé par une version plus récente de l’outil</translation>
    </message>
    <message>
        <source>names: line %1 of %2 gives %3 no name</source>
        <translation>names : la ligne %1 de %2 ne donne aucun nom à %3</translation>
    </message>
    <message>
        <source>names: %1 is listed twice in %2, on lines %3 and %4</source>
        <translation>names : %1 figure deux fois dans %2, aux lignes %3 et %4</translation>
    </message>
    <message>
        <source>names: the name &quot;%1&quot; is given twice in %2, on lines %3 and %4</source>
        <translation>names : le nom « %1 » est donné deux fois dans %2, aux lignes %3 et %4</translation>
    </message>
    <message>
        <source>the profile is not JSON: %1 at byte %2</source>
        <translation>le profil n’est pas du JSON : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>names: give a pattern or a csv, not both</source>
        <translation>names : indiquez un pattern ou un csv, pas les deux</translation>
    </message>
    <message>
        <source>unknown message kind</source>
        <translation>type de message inconnu</translation>
    </message>
    <message>
        <source>settings: %1 gives no call box name; give one there, or give names</source>
        <translation>settings : %1 ne donne aucun nom de boîtier ; indiquez-en un, ou indiquez names</translation>
    </message>
    <message>
        <source>lanes: expected a whole number from 0 to %1</source>
        <translation>lanes : un nombre entier de 0 à %1 est attendu</translation>
    </message>
    <message>
        <source>label: expected an object with a size</source>
        <translation>label : objet avec une taille attendu</translation>
    </message>
    <message>
        <source>label.size: a size is required, as &quot;62x29&quot;</source>
        <translation>label.size : une taille est requise, comme « 62x29 »</translation>
    </message>
    <message>
        <source>label.copies: expected a whole number from 1 to %1</source>
        <translation>label.copies : nombre entier de 1 à %1 attendu</translation>
    </message>
    <message>
        <source>label.labels: %1 is not a folder</source>
        <translation>label.labels : %1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds %2, which the call box cannot show</source>
        <translation>le nom « %1 » contient %2, que le boîtier ne peut pas afficher</translation>
    </message>
    <message>
        <source>record: %1 is a folder; give a file or a postgresql:// address</source>
        <translation>record : %1 est un dossier ; donnez un fichier ou une adresse postgresql://</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>le profil</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>le fichier de paramètres</translation>
    </message>
    <message>
        <source>the names list</source>
        <translation>la liste des noms</translation>
    </message>
    <message>
        <source>the software image</source>
        <translation>l’image du logiciel</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>le message %1</translation>
    </message>
    <message>
        <source>%1: %2 is %3 as well; the station would write over what it reads</source>
        <translation>%1 : %2 est aussi %3 ; la station écrirait sur ce qu’elle lit</translation>
    </message>
    <message>
        <source>record: give a file or a postgresql:// address, or leave the key out</source>
        <translation>record : donnez un fichier ou une adresse postgresql://, ou omettez la clé</translation>
    </message>
</context>
<context>
    <name>ToolsSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select Language *</source>
        <translation>Langue *</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TransferOutcomeView</name>
    <message>
        <source>Connect the call box and read it again.</source>
        <translation>Branchez le boîtier et relancez la lecture.</translation>
    </message>
    <message>
        <source>The settings were not deployed. Connect the call box and deploy them again.</source>
        <translation>Les paramètres n’ont pas été déployés. Branchez le boîtier et déployez-les de nouveau.</translation>
    </message>
    <message>
        <source>The software update did not finish. Connect the call box and start the update again.</source>
        <translation>La mise à jour du logiciel n’est pas terminée. Branchez le boîtier et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>The message was not uploaded. Connect the call box and upload it again.</source>
        <translation>Le message n’a pas été envoyé. Branchez le boîtier et envoyez-le de nouveau.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source> is updated with latest software</source>
        <translation> est à jour avec le dernier logiciel</translation>
    </message>
    <message>
        <source> deployment successful</source>
        <translation> : déploiement réussi</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Updating</source>
        <translation>Mise à jour de</translation>
    </message>
    <message>
        <source> with latest software</source>
        <translation> avec le dernier logiciel</translation>
    </message>
    <message>
        <source>Deploying</source>
        <translation>Déploiement de</translation>
    </message>
    <message>
        <source> configuration and settings</source>
        <translation> : configuration et paramètres</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Avis important</translation>
    </message>
    <message>
        <source>Please ensure that the software version you select is correct.</source>
        <translation>Vérifiez que la version du logiciel choisie est la bonne.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J’ai compris</translation>
    </message>
</context>
<context>
    <name>Updated</name>
    <message>
        <source>VR520X - RID48023038jk is updated with latest software</source>
        <translation>VR520X - RID48023038jk est à jour avec le dernier logiciel</translation>
    </message>
    <message>
        <source>To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in</source>
        <translation>Pour terminer, redémarrez l’appareil : débranchez le câble USB-C, puis rebranchez l’alimentation</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>Provision another Call Box</source>
        <translation>Configurer un autre boîtier</translation>
    </message>
</context>
<context>
    <name>Updating</name>
    <message>
        <source>Updating VR520X - RID48023038jk with latest software</source>
        <translation>Mise à jour de VR520X - RID48023038jk avec le dernier logiciel</translation>
    </message>
    <message>
        <source>Do not remove the USB-C connection</source>
        <translation>Ne débranchez pas le câble USB-C</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Environ %1 s restantes</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Environ %1 min restantes</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Environ %1 min %2 s restantes</translation>
    </message>
</context>
</TS>
