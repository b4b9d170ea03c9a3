#!/usr/bin/env python3
"""Fills the French, Spanish and Portuguese catalogues (and the English one,
which repeats the source texts) after `lupdate` has collected the texts.

Run from the project folder:
  lupdate -no-obsolete -locations none app config jobs ui forms -ts translations/i18n_*.ts
  python3 translations/fill_translations.py
"""
import html
import re
import sys

T = {
 " Configure Call Box": (" Configurer le boîtier", " Configurar caja \n de llamada", " Configurar caixa \n de chamada"),
 " Home": (" Accueil", " Inicio", " Início"),
 " Programming \n Tools Settings": (" Paramètres de l’outil \n de programmation", " Ajustes de la \n herramienta", " Definições da \n ferramenta"),
 " configuration and settings": (" : configuration et paramètres", " : configuración y ajustes", " : configuração e definições"),
 " deployment successful": (" : déploiement réussi", " : implementación correcta", " : implementação concluída"),
 " is updated with latest software": (" est à jour avec le dernier logiciel", " está actualizada con el último software", " está atualizada com o software mais recente"),
 " with latest software": (" avec le dernier logiciel", " con el último software", " com o software mais recente"),
 " | VR520X Programming Tool": (" | Outil de programmation VR520X", " | Herramienta de programación VR520X", " | Ferramenta de programação VR520X"),
 "(*.bin)": ("(*.bin)", "(*.bin)", "(*.bin)"),
 "1-Way Help Button": ("Bouton d’aide unidirectionnel", "Botón de ayuda unidireccional", "Botão de ajuda unidirecional"),
 "2-Way Call Box": ("Boîtier d’appel bidirectionnel", "Caja de llamada bidireccional", "Caixa de chamada bidirecional"),
 "ACTION is one of: %1.": ("ACTION est l’une de : %1.", "ACTION es una de: %1.", "ACTION é uma de: %1."),
 "Assurance Message": ("Message de confirmation", "Mensaje de confirmación", "Mensagem de confirmação"),
 "Assurance message": ("Message de confirmation", "Mensaje de confirmación", "Mensagem de confirmação"),
 "Auto Select Com": ("Sélection auto du port", "Selección automática de puerto", "Seleção automática de porta"),
 "Base Station": ("Station de base", "Estación base", "Estação base"),
 "Battery Message": ("Message de batterie", "Mensaje de batería", "Mensagem de bateria"),
 "Battery message": ("Message de batterie", "Mensaje de batería", "Mensagem de bateria"),
 "Brightness *": ("Luminosité *", "Brillo *", "Brilho *"),
 "Call All Available": ("Appeler tous les disponibles", "Llamar a todos los disponibles", "Chamar todos os disponíveis"),
 "Call Box Info & Settings": ("Infos et paramètres", "Información y ajustes", "Informações e definições"),
 "Call Box Mode *": ("Mode du boîtier *", "Modo de la caja *", "Modo da caixa *"),
 "Call Box Name *": ("Nom du boîtier *", "Nombre de la caja *", "Nome da caixa *"),
 "Call Cycle (1-30 times) *": ("Cycle d’appel (1 à 30 fois) *", "Ciclo de llamada (1-30 veces) *", "Ciclo de chamada (1-30 vezes) *"),
 "Call Settings": ("Paramètres d’appel", "Ajustes de llamada", "Definições de chamada"),
 "Channel Ready Delay (8-120 seconds) *": ("Délai canal prêt (8 à 120 secondes) *", "Retardo de canal listo (8-120 segundos) *", "Atraso de canal pronto (8-120 segundos) *"),
 "Configure Call Box": ("Configurer le boîtier", "Configurar caja de llamada", "Configurar caixa de chamada"),
 "Connect the call box and read it again.": ("Branchez le boîtier et relancez la lecture.", "Conecte la caja y vuelva a leerla.", "Ligue a caixa e volte a lê-la."),
 "Contrast *": ("Contraste *", "Contraste *", "Contraste *"),
 "Cycle Delay (30-180 seconds) *": ("Délai de cycle (30 à 180 secondes) *", "Retardo de ciclo (30-180 segundos) *", "Atraso de ciclo (30-180 segundos) *"),
 "Deploy Settings": ("Déployer", "Implementar ajustes", "Implementar definições"),
 "Deploying": ("Déploiement de", "Implementando", "A implementar"),
 "Deploying the settings failed. Check the USB-C connection and try again.": ("Le déploiement des paramètres a échoué. Vérifiez la connexion USB-C et réessayez.", "La implementación de los ajustes falló. Compruebe la conexión USB-C e inténtelo de nuevo.", "A implementação das definições falhou. Verifique a ligação USB-C e tente novamente."),
 "Deployment": ("Déploiement", "Implementación", "Implementação"),
 "Device settings have been deployed. Reboot your device now.": ("Les paramètres ont été déployés. Redémarrez l’appareil maintenant.", "Los ajustes se han implementado. Reinicie el dispositivo ahora.", "As definições foram implementadas. Reinicie o dispositivo agora."),
 "Disable": ("Désactivé", "Desactivado", "Desativado"),
 "Do not remove the USB-C connection": ("Ne débranchez pas le câble USB-C", "No desconecte el cable USB-C", "Não desligue o cabo USB-C"),
 "End alert or call": ("Fin d’alerte ou d’appel", "Fin de alerta o llamada", "Fim de alerta ou chamada"),
 "English": ("Anglais", "Inglés", "Inglês"),
 "French": ("Français", "Francés", "Francês"),
 "Go Back": ("Retour", "Volver", "Voltar"),
 "Hold Off Period (30-180 seconds) *": ("Période d’attente (30 à 180 secondes) *", "Periodo de espera (30-180 segundos) *", "Período de espera (30-180 segundos) *"),
 "Home": ("Accueil", "Inicio", "Início"),
 "Home / Configure Call Box": ("Accueil / Configurer le boîtier", "Inicio / Configurar caja de llamada", "Início / Configurar caixa de chamada"),
 "Home / Configure Call Box / Deployment": ("Accueil / Configurer le boîtier / Déploiement", "Inicio / Configurar caja de llamada / Implementación", "Início / Configurar caixa de chamada / Implementação"),
 "Home / Updating Software": ("Accueil / Mise à jour du logiciel", "Inicio / Actualización del software", "Início / Atualização do software"),
 "I understand": ("J’ai compris", "Entendido", "Compreendi"),
 "Important Notice": ("Avis important", "Aviso importante", "Aviso importante"),
 "Language Settings": ("Langue", "Idioma", "Idioma"),
 "Mode: %1": ("Mode : %1", "Modo: %1", "Modo: %1"),
 "No Available COM Port": ("Aucun port COM disponible", "No hay ningún puerto COM disponible", "Nenhuma porta COM disponível"),
 "OK": ("OK", "OK", "OK"),
 "Page All Available": ("Appel général aux disponibles", "Aviso a todos los disponibles", "Aviso a todos os disponíveis"),
 "Path / Page": ("Chemin / Page", "Ruta / Página", "Caminho / Página"),
 "Play Message": ("Écouter", "Reproducir", "Reproduzir"),
 "Please ensure that the file you select is correct.": ("Vérifiez que le fichier choisi est le bon.", "Asegúrese de que el archivo seleccionado es el correcto.", "Certifique-se de que o ficheiro selecionado é o correto."),
 "Please ensure that the software version you select is correct.": ("Vérifiez que la version du logiciel choisie est la bonne.", "Asegúrese de que la versión de software seleccionada es la correcta.", "Certifique-se de que a versão de software selecionada é a correta."),
 "Portuguese": ("Portugais", "Portugués", "Português"),
 "Private Reply": ("Réponse privée", "Respuesta privada", "Resposta privada"),
 "Profile ID *": ("ID de profil *", "ID de perfil *", "ID de perfil *"),
 "Programming Tools Settings": ("Paramètres de l’outil de programmation", "Ajustes de la herramienta de programación", "Definições da ferramenta de programação"),
 "Provision another Call Box": ("Configurer un autre boîtier", "Configurar otra caja de llamada", "Configurar outra caixa de chamada"),
 "Radio Message": ("Message radio", "Mensaje de radio", "Mensagem de rádio"),
 "Radio message": ("Message radio", "Mensaje de radio", "Mensagem de rádio"),
 "Re": ("Ré", "Act", "At"),
 "Read to Configure": ("Lire pour configurer", "Leer para configurar", "Ler para configurar"),
 "Reading the call box configuration failed. Check the USB-C connection and try again.": ("La lecture de la configuration du boîtier a échoué. Vérifiez la connexion USB-C et réessayez.", "La lectura de la configuración de la caja falló. Compruebe la conexión USB-C e inténtelo de nuevo.", "A leitura da configuração da caixa falhou. Verifique a ligação USB-C e tente novamente."),
 "Reading the call box…": ("Lecture du boîtier…", "Leyendo la caja…", "A ler a caixa…"),
 "Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.": ("Utilisez la façade et l’alimentation adaptées au mode choisi, pour des performances et une sécurité optimales.", "Utilice la placa frontal y la fuente de alimentación adecuadas al modo seleccionado para un rendimiento y una seguridad óptimos.", "Utilize a placa frontal e a fonte de alimentação adequadas ao modo selecionado para um desempenho e uma segurança ideais."),
 "Save Settings": ("Enregistrer", "Guardar ajustes", "Guardar definições"),
 "Select COM Port": ("Choisir le port COM", "Seleccionar puerto COM", "Selecionar porta COM"),
 "Select Channel *": ("Canal *", "Canal *", "Canal *"),
 "Select File": ("Choisir un fichier", "Seleccionar archivo", "Selecionar ficheiro"),
 "Select Language *": ("Langue *", "Idioma *", "Idioma *"),
 "Set Assurance Message *": ("Message de confirmation *", "Mensaje de confirmación *", "Mensagem de confirmação *"),
 "Set Battery Message *": ("Message de batterie *", "Mensaje de batería *", "Mensagem de bateria *"),
 "Set Defaults": ("Valeurs par défaut", "Valores predeterminados", "Valores predefinidos"),
 "Set Radio Message *": ("Message radio *", "Mensaje de radio *", "Mensagem de rádio *"),
 "Settings loaded from %1.": ("Paramètres chargés depuis %1.", "Ajustes cargados desde %1.", "Definições carregadas de %1."),
 "Software Version": ("Version du logiciel", "Versión de software", "Versão do software"),
 "Software Version vr5.01x": ("Version du logiciel vr5.01x", "Versión de software vr5.01x", "Versão do software vr5.01x"),
 "Software version is updated. Reboot your device now.": ("Le logiciel est à jour. Redémarrez l’appareil maintenant.", "El software está actualizado. Reinicie el dispositivo ahora.", "O software está atualizado. Reinicie o dispositivo agora."),
 "Spanish": ("Espagnol", "Español", "Espanhol"),
 "Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.": ("Pour commencer, reliez le boîtier d’appel à l’ordinateur avec le câble USB-C.", "Para empezar, conecte la caja de llamada al ordenador con el cable USB-C.", "Para começar, ligue a caixa de chamada ao computador com o cabo USB-C."),
 "Status: Connected": ("État : connecté", "Estado: conectado", "Estado: ligado"),
 "Status: Not Connected": ("État : non connecté", "Estado: no conectado", "Estado: não ligado"),
 "Status: Not Connected.": ("État : non connecté.", "Estado: no conectado.", "Estado: não ligado."),
 "The call box name exceeds the display limit. Please re-enter.": ("Le nom est trop long pour l’écran du boîtier. Saisissez-le à nouveau.", "El nombre excede el límite de la pantalla. Vuelva a introducirlo.", "O nome excede o limite do ecrã. Introduza-o novamente."),
 "The language files were not found. The interface stays in its current language.": ("Les fichiers de langue sont introuvables. L’interface reste dans la langue actuelle.", "No se encontraron los archivos de idioma. La interfaz se mantiene en el idioma actual.", "Os ficheiros de idioma não foram encontrados. A interface mantém o idioma atual."),
 "The message was not uploaded. Connect the call box and upload it again.": ("Le message n’a pas été envoyé. Branchez le boîtier et envoyez-le de nouveau.", "El mensaje no se cargó. Conecte la caja y vuelva a cargarlo.", "A mensagem não foi carregada. Ligue a caixa e carregue-a novamente."),
 "The message was uploaded to the call box.": ("Le message a été envoyé au boîtier.", "El mensaje se cargó en la caja.", "A mensagem foi carregada na caixa."),
 "The settings were not deployed. Connect the call box and deploy them again.": ("Les paramètres n’ont pas été déployés. Branchez le boîtier et déployez-les de nouveau.", "Los ajustes no se implementaron. Conecte la caja y vuelva a implementarlos.", "As definições não foram implementadas. Ligue a caixa e implemente-as novamente."),
 "The software update did not finish. Connect the call box and start the update again.": ("La mise à jour du logiciel n’est pas terminée. Branchez le boîtier et relancez la mise à jour.", "La actualización del software no terminó. Conecte la caja e inicie de nuevo la actualización.", "A atualização do software não terminou. Ligue a caixa e inicie novamente a atualização."),
 "The software update failed. Check the USB-C connection and try again.": ("La mise à jour du logiciel a échoué. Vérifiez la connexion USB-C et réessayez.", "La actualización del software falló. Compruebe la conexión USB-C e inténtelo de nuevo.", "A atualização do software falhou. Verifique a ligação USB-C e tente novamente."),
 "To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in": ("Pour terminer, redémarrez l’appareil : débranchez le câble USB-C, puis rebranchez l’alimentation", "Para terminar, reinicie el dispositivo: desconecte el cable USB-C y vuelva a conectar la alimentación", "Para terminar, reinicie o dispositivo: desligue o cabo USB-C e volte a ligar a alimentação"),
 "Top Programmable Button *": ("Bouton programmable supérieur *", "Botón programable superior *", "Botão programável superior *"),
 "USB-C has been unplugged.": ("Le câble USB-C a été débranché.", "Se ha desconectado el cable USB-C.", "O cabo USB-C foi desligado."),
 "Update Software": ("Mettre à jour", "Actualizar software", "Atualizar software"),
 "Updating": ("Mise à jour de", "Actualizando", "A atualizar"),
 "Updating Software": ("Mise à jour du logiciel", "Actualización del software", "Atualização do software"),
 "Updating VR520X - RID48023038jk with latest software": ("Mise à jour de VR520X - RID48023038jk avec le dernier logiciel", "Actualizando VR520X - RID48023038jk con el último software", "A atualizar VR520X - RID48023038jk com o software mais recente"),
 "Upload Assurance Message": ("Envoyer le message de confirmation", "Cargar mensaje de confirmación", "Carregar mensagem de confirmação"),
 "Upload Battery Message": ("Envoyer le message de batterie", "Cargar mensaje de batería", "Carregar mensagem de bateria"),
 "Upload Message": ("Envoyer", "Cargar mensaje", "Carregar mensagem"),
 "Upload Radio Message": ("Envoyer le message radio", "Cargar mensaje de radio", "Carregar mensagem de rádio"),
 "Uploading Progress:": ("Progression de l’envoi :", "Progreso de carga:", "Progresso do carregamento:"),
 "VR520X - ": ("VR520X - ", "VR520X - ", "VR520X - "),
 "VR520X - RID48023038jk is updated with latest software": ("VR520X - RID48023038jk est à jour avec le dernier logiciel", "VR520X - RID48023038jk está actualizada con el último software", "VR520X - RID48023038jk está atualizada com o software mais recente"),
 "VR520X - SN08722AAXXXX": ("VR520X - SN08722AAXXXX", "VR520X - SN08722AAXXXX", "VR520X - SN08722AAXXXX"),
 "Volume *": ("Volume *", "Volumen *", "Volume *"),
 "Warning": ("Avertissement", "Advertencia", "Aviso"),
 "X": ("X", "X", "X"),
 "select update software": ("Choisir le logiciel de mise à jour", "Seleccionar software de actualización", "Selecionar software de atualização"),
 "Select Audio File": ("Choisir un fichier audio", "Seleccionar archivo de audio", "Selecionar ficheiro de áudio"),
 "Audio file duration must not exceed 10 seconds. Please select another file.": ("Le fichier audio ne doit pas dépasser 10 secondes. Choisissez-en un autre.", "El archivo de audio no debe superar los 10 segundos. Seleccione otro archivo.", "O ficheiro de áudio não pode exceder 10 segundos. Selecione outro ficheiro."),
 "A transfer to the call box is running. Closing now stops it and can leave the call box without working software.": ("Un transfert vers le boîtier est en cours. Fermer maintenant l’interrompt et peut laisser le boîtier sans logiciel fonctionnel.", "Hay una transferencia a la caja en curso. Cerrar ahora la detiene y puede dejar la caja sin software que funcione.", "Está em curso uma transferência para a caixa. Fechar agora interrompe-a e pode deixar a caixa sem software funcional."),
 "Another transfer to the call box is still running. Wait until it ends and try again.": ("Un autre transfert vers le boîtier est encore en cours. Attendez qu’il se termine et réessayez.", "Todavía hay otra transferencia a la caja en curso. Espere a que termine e inténtelo de nuevo.", "Ainda está em curso outra transferência para a caixa. Aguarde que termine e tente novamente."),
 "Keep Running": ("Continuer", "Continuar", "Continuar"),
 "Stop and Close": ("Arrêter et fermer", "Detener y cerrar", "Parar e fechar"),
 "The audio file holds no sound. Choose another file.": ("Le fichier audio ne contient aucun son. Choisissez un autre fichier.", "El archivo de audio no contiene sonido. Elija otro archivo.", "O ficheiro de áudio não contém som. Escolha outro ficheiro."),
 "The call box port is in use by another program. Close that program and try again.": ("Le port du boîtier est utilisé par un autre programme. Fermez ce programme et réessayez.", "Otro programa está usando el puerto de la caja. Cierre ese programa e inténtelo de nuevo.", "A porta da caixa está a ser usada por outro programa. Feche esse programa e tente novamente."),
 "The file could not be read as audio. Choose another file.": ("Le fichier n’a pas pu être lu comme fichier audio. Choisissez un autre fichier.", "No se pudo leer el archivo como audio. Elija otro archivo.", "Não foi possível ler o ficheiro como áudio. Escolha outro ficheiro."),
 "The software file could not be opened. Choose another file and try again.": ("Le fichier du logiciel n’a pas pu être ouvert. Choisissez un autre fichier et réessayez.", "No se pudo abrir el archivo de software. Elija otro archivo e inténtelo de nuevo.", "Não foi possível abrir o ficheiro de software. Escolha outro ficheiro e tente novamente."),
 "The software file is too large for the call box.": ("Le fichier du logiciel est trop volumineux pour le boîtier.", "El archivo de software es demasiado grande para la caja.", "O ficheiro de software é demasiado grande para a caixa."),
 "Uploading the message failed. Check the USB-C connection and try again.": ("L’envoi du message a échoué. Vérifiez la connexion USB-C et réessayez.", "La carga del mensaje falló. Compruebe la conexión USB-C e inténtelo de nuevo.", "O carregamento da mensagem falhou. Verifique a ligação USB-C e tente novamente."),

 " (demo)": (" (démo)", " (demo)", " (demo)"),
 "%1: %2 holds %3, which the call box cannot show": ("%1 : %2 contient %3, que le boîtier ne peut pas afficher", "%1: %2 contiene %3, que la caja no puede mostrar", "%1: %2 contém %3, que a caixa não consegue mostrar"),
 "%1: %2 is longer than %3 characters": ("%1 : %2 dépasse %3 caractères", "%1: %2 supera los %3 caracteres", "%1: %2 tem mais de %3 caracteres"),
 "%1: %2 is too wide for the call box display": ("%1 : %2 est trop large pour l’écran du boîtier", "%1: %2 es demasiado ancho para la pantalla de la caja", "%1: %2 é demasiado largo para o ecrã da caixa"),
 "%1: %2 is not offered in mode %3": ("%1 : %2 n’est pas proposé en mode %3", "%1: %2 no está disponible en el modo %3", "%1: %2 não está disponível no modo %3"),
 "%1: %2 is above %3 (%4)": ("%1 : %2 dépasse %3 (%4)", "%1: %2 supera %3 (%4)", "%1: %2 excede %3 (%4)"),
 "Profile ID": ("ID de profil", "ID de perfil", "ID de perfil"),
 "Call Box Name": ("Nom du boîtier", "Nombre de la caja", "Nome da caixa"),
 "Call Box Mode": ("Mode du boîtier", "Modo de la caja", "Modo da caixa"),
 "Top Programmable Button": ("Bouton programmable supérieur", "Botón programable superior", "Botão programável superior"),
 "Volume": ("Volume", "Volumen", "Volume"),
 "Brightness": ("Luminosité", "Brillo", "Brilho"),
 "Contrast": ("Contraste", "Contraste", "Contraste"),
 "Select Channel": ("Canal", "Canal", "Canal"),
 "Call Cycle": ("Cycle d’appel", "Ciclo de llamada", "Ciclo de chamada"),
 "Cycle Delay": ("Délai de cycle", "Retardo de ciclo", "Atraso de ciclo"),
 "Channel Ready Delay": ("Délai canal prêt", "Retardo de canal listo", "Atraso de canal pronto"),
 "Hold Off Period": ("Période d’attente", "Periodo de espera", "Período de espera"),
 "The software file is empty. Choose another file.": ("Le fichier du logiciel est vide. Choisissez un autre fichier.", "El archivo de software está vacío. Elija otro archivo.", "O ficheiro de software está vazio. Escolha outro ficheiro."),
 "%1: %2 is not a whole number": ("%1 : %2 n’est pas un nombre entier", "%1: %2 no es un número entero", "%1: %2 não é um número inteiro"),
 "%1: %2 is not text": ("%1 : %2 n’est pas du texte", "%1: %2 no es texto", "%1: %2 não é texto"),
 "%1: %2 is outside %3–%4": ("%1 : %2 est hors de %3–%4", "%1: %2 está fuera de %3–%4", "%1: %2 está fora de %3–%4"),
 "%1: missing": ("%1 : absent", "%1: falta", "%1: em falta"),
 "About %1 min %2 s left": ("Environ %1 min %2 s restantes", "Quedan unos %1 min %2 s", "Faltam cerca de %1 min %2 s"),
 "About %1 min left": ("Environ %1 min restantes", "Quedan unos %1 min", "Faltam cerca de %1 min"),
 "About %1 s left": ("Environ %1 s restantes", "Quedan unos %1 s", "Faltam cerca de %1 s"),
 "Call box settings (*.json)": ("Paramètres du boîtier (*.json)", "Ajustes de la caja (*.json)", "Definições da caixa (*.json)"),
 "Demo mode could not open a pseudo-terminal; the tool starts without it.": ("Le mode démo n’a pas pu ouvrir de pseudo-terminal ; l’outil démarre sans lui.", "El modo demo no pudo abrir un pseudoterminal; la herramienta se inicia sin él.", "O modo de demonstração não conseguiu abrir um pseudoterminal; a ferramenta arranca sem ele."),
 "Demo mode is not available on this platform.": ("Le mode démo n’est pas disponible sur ce système.", "El modo demo no está disponible en este sistema.", "O modo de demonstração não está disponível neste sistema."),
 "Demo mode: the call box is simulated on %1. No real call box is involved.": ("Mode démo : le boîtier est simulé sur %1. Aucun boîtier réel n’est utilisé.", "Modo demo: la caja se simula en %1. No interviene ninguna caja real.", "Modo de demonstração: a caixa é simulada em %1. Não é usada nenhuma caixa real."),
 "Load Settings File": ("Charger un fichier de paramètres", "Cargar archivo de ajustes", "Carregar ficheiro de definições"),
 "Load from File": ("Charger", "Cargar de archivo", "Carregar de ficheiro"),
 "Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.": ("Fait mal se comporter le boîtier simulé, par exemple C6:2:nack (refuser le deuxième paquet d’une mise à jour du logiciel). S’écrit TYPE:NTH:ACTION[:VALUE] comme pour callbox-sim --fault ; peut être répété. Implique --demo.", "Hace que la caja simulada falle, por ejemplo C6:2:nack (rechazar el segundo paquete de una actualización de software). Se escribe TYPE:NTH:ACTION[:VALUE] como en callbox-sim --fault; puede repetirse. Implica --demo.", "Faz a caixa simulada falhar, por exemplo C6:2:nack (recusar o segundo pacote de uma atualização de software). Escreve-se TYPE:NTH:ACTION[:VALUE] como em callbox-sim --fault; pode repetir-se. Implica --demo."),
 "Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.": ("Lit, modifie et déploie la configuration d’un boîtier d’appel VR520X, envoie ses messages vocaux et met à jour son logiciel.", "Lee, edita e implementa la configuración de una caja de llamada VR520X, carga sus mensajes de voz y actualiza su software.", "Lê, edita e implementa a configuração de uma caixa de chamada VR520X, carrega as suas mensagens de voz e atualiza o seu software."),
 "Save Settings File": ("Enregistrer le fichier de paramètres", "Guardar archivo de ajustes", "Guardar ficheiro de definições"),
 "Save to File": ("Enregistrer", "Guardar en archivo", "Guardar em ficheiro"),
 "Settings saved to %1.": ("Paramètres enregistrés dans %1.", "Ajustes guardados en %1.", "Definições guardadas em %1."),
 "The settings file could not be saved.": ("Le fichier de paramètres n’a pas pu être enregistré.", "No se pudo guardar el archivo de ajustes.", "Não foi possível guardar o ficheiro de definições."),
 "This file is not a valid call box settings file.": ("Ce fichier n’est pas un fichier de paramètres de boîtier valide.", "Este archivo no es un archivo de ajustes de caja válido.", "Este ficheiro não é um ficheiro de definições da caixa válido."),
 "Unknown demo fault \"%1\": expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.": ("Panne de démo inconnue « %1 » : attendu TYPE:NTH:ACTION[:VALUE], par exemple C6:2:nack.", "Fallo de demo desconocido «%1»: se espera TYPE:NTH:ACTION[:VALUE], por ejemplo C6:2:nack.", "Falha de demonstração desconhecida «%1»: esperado TYPE:NTH:ACTION[:VALUE], por exemplo C6:2:nack."),
 "Work against a simulated call box instead of a real one.": ("Travailler avec un boîtier simulé au lieu d’un boîtier réel.", "Trabajar con una caja simulada en lugar de una real.", "Trabalhar com uma caixa simulada em vez de uma real."),
 "format: %1 is not %2": ("format : %1 n’est pas %2", "format: %1 no es %2", "format: %1 não é %2"),
 "not JSON: %1 at byte %2": ("pas du JSON : %1 à l’octet %2", "no es JSON: %1 en el byte %2", "não é JSON: %1 no byte %2"),
 "not a JSON object": ("pas un objet JSON", "no es un objeto JSON", "não é um objeto JSON"),
 "the file could not be read: %1": ("le fichier n’a pas pu être lu : %1", "no se pudo leer el archivo: %1", "não foi possível ler o ficheiro: %1"),
 "the file is larger than %1 KiB": ("le fichier dépasse %1 Kio", "el archivo supera los %1 KiB", "o ficheiro excede %1 KiB"),
 "version: %1 is not supported": ("version : %1 n’est pas prise en charge", "version: %1 no es compatible", "version: %1 não é suportada"),
}

PATTERNS = [
    (r"^1 time$", ("1 fois", "1 vez", "1 vez")),
    (r"^(\d+) times$", ("{0} fois", "{0} veces", "{0} vezes")),
    (r"^Level (\d+)$", ("Niveau {0}", "Nivel {0}", "Nível {0}")),
    (r"^Channel (\d+)$", ("Canal {0}", "Canal {0}", "Canal {0}")),
    (r"^Com (\d+)$", ("Com {0}", "Com {0}", "Com {0}")),
]

LANGS = {"en": None, "fr": 0, "es": 1, "pt": 2}


def translate(source, column):
    if column is None:
        return source
    if source in T:
        return T[source][column]
    for pattern, forms in PATTERNS:
        m = re.match(pattern, source)
        if m:
            return forms[column].format(*m.groups())
    return None


def fill(code):
    path = "translations/i18n_%s.ts" % code
    text = open(path, encoding="utf-8").read()
    missing = []

    def replace(m):
        source = html.unescape(m.group(1))
        result = translate(source, LANGS[code])
        if result is None:
            missing.append(source)
            return m.group(0)
        return "<source>%s</source>\n        <translation>%s</translation>" % (
            m.group(1), html.escape(result, quote=False))

    text = re.sub(r"<source>(.*?)</source>\s*<translation[^>]*>.*?</translation>", replace, text, flags=re.S)
    text = re.sub(r'<TS version="2.1"( language="[^"]*")?>', '<TS version="2.1" language="%s">' % code, text)
    open(path, "w", encoding="utf-8").write(text)
    return missing


if __name__ == "__main__":
    missing = set()
    for code in LANGS:
        missing.update(fill(code))
    for m in sorted(missing):
        print("no translation:", repr(m))
    sys.exit(1 if missing else 0)
