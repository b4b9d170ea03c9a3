<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoxHistoryDialog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Carril</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>The record has no call box %1.</source>
        <translation>El registro no tiene ninguna caja %1.</translation>
    </message>
    <message>
        <source>%1: no name bound to it</source>
        <translation>%1: ningún nombre vinculado</translation>
    </message>
    <message>
        <source>No backup.</source>
        <translation>Ninguna copia.</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Copias, la más reciente primero:</translation>
    </message>
    <message>
        <source>The record can&apos;t be read.</source>
        <translation>No se puede leer el registro.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Not made: %1</source>
        <translation>No hecha: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>A transfer to the call box is running. Closing now stops it and can leave the call box without working software.</source>
        <translation>Hay una transferencia a la caja en curso. Cerrar ahora la detiene y puede dejar la caja sin software que funcione.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The station is waiting for call boxes. Closing stops the station.</source>
        <translation>La estación espera cajas. Cerrar detiene la estación.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Closing now stops it in the middle: the report marks it cancelled and it must be provisioned again.</source>
        <translation>La estación está configurando:
%1
Cerrar ahora la detiene a medias: el informe la marca como cancelada y habrá que configurarla de nuevo.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Stopping now leaves it half done: the report marks it cancelled and it must be provisioned again.</source>
        <translation>La estación está configurando:
%1
Detener ahora la deja a medias: el informe la marca como cancelada y habrá que configurarla de nuevo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1, step: %2</source>
        <translation>%1, paso: %2</translation>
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
        <translation>Implementar ajustes</translation>
    </message>
    <message>
        <source>Software Version vr5.01x</source>
        <translation>Versión de software vr5.01x</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Call Box Info &amp; Settings</source>
        <translation>Información y ajustes</translation>
    </message>
    <message>
        <source>Profile ID *</source>
        <translation>ID de perfil *</translation>
    </message>
    <message>
        <source>Call Box Name *</source>
        <translation>Nombre de la caja *</translation>
    </message>
    <message>
        <source>The call box name exceeds the display limit. Please re-enter.</source>
        <translation>El nombre excede el límite de la pantalla. Vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Call Box Mode *</source>
        <translation>Modo de la caja *</translation>
    </message>
    <message>
        <source>1-Way Help Button</source>
        <translation>Botón de ayuda unidireccional</translation>
    </message>
    <message>
        <source>2-Way Call Box</source>
        <translation>Caja de llamada bidireccional</translation>
    </message>
    <message>
        <source>Base Station</source>
        <translation>Estación base</translation>
    </message>
    <message>
        <source>Top Programmable Button *</source>
        <translation>Botón programable superior *</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>End alert or call</source>
        <translation>Fin de alerta o llamada</translation>
    </message>
    <message>
        <source>Volume *</source>
        <translation>Volumen *</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nivel 5</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Nivel 6</translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation>Nivel 7</translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation>Nivel 8</translation>
    </message>
    <message>
        <source>Level 9</source>
        <translation>Nivel 9</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nivel 10</translation>
    </message>
    <message>
        <source>Brightness *</source>
        <translation>Brillo *</translation>
    </message>
    <message>
        <source>Level 0</source>
        <translation>Nivel 0</translation>
    </message>
    <message>
        <source>Contrast *</source>
        <translation>Contraste *</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Ajustes de llamada</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Valores predeterminados</translation>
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
        <translation>Ciclo de llamada (1-30 veces) *</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 vez</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 veces</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 veces</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 veces</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 veces</translation>
    </message>
    <message>
        <source>6 times</source>
        <translation>6 veces</translation>
    </message>
    <message>
        <source>7 times</source>
        <translation>7 veces</translation>
    </message>
    <message>
        <source>8 times</source>
        <translation>8 veces</translation>
    </message>
    <message>
        <source>9 times</source>
        <translation>9 veces</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 veces</translation>
    </message>
    <message>
        <source>11 times</source>
        <translation>11 veces</translation>
    </message>
    <message>
        <source>12 times</source>
        <translation>12 veces</translation>
    </message>
    <message>
        <source>13 times</source>
        <translation>13 veces</translation>
    </message>
    <message>
        <source>14 times</source>
        <translation>14 veces</translation>
    </message>
    <message>
        <source>15 times</source>
        <translation>15 veces</translation>
    </message>
    <message>
        <source>16 times</source>
        <translation>16 veces</translation>
    </message>
    <message>
        <source>17 times</source>
        <translation>17 veces</translation>
    </message>
    <message>
        <source>18 times</source>
        <translation>18 veces</translation>
    </message>
    <message>
        <source>19 times</source>
        <translation>19 veces</translation>
    </message>
    <message>
        <source>20 times</source>
        <translation>20 veces</translation>
    </message>
    <message>
        <source>21 times</source>
        <translation>21 veces</translation>
    </message>
    <message>
        <source>22 times</source>
        <translation>22 veces</translation>
    </message>
    <message>
        <source>23 times</source>
        <translation>23 veces</translation>
    </message>
    <message>
        <source>24 times</source>
        <translation>24 veces</translation>
    </message>
    <message>
        <source>25 times</source>
        <translation>25 veces</translation>
    </message>
    <message>
        <source>26 times</source>
        <translation>26 veces</translation>
    </message>
    <message>
        <source>27 times</source>
        <translation>27 veces</translation>
    </message>
    <message>
        <source>28 times</source>
        <translation>28 veces</translation>
    </message>
    <message>
        <source>29 times</source>
        <translation>29 veces</translation>
    </message>
    <message>
        <source>30 times</source>
        <translation>30 veces</translation>
    </message>
    <message>
        <source>Cycle Delay (30-180 seconds) *</source>
        <translation>Retardo de ciclo (30-180 segundos) *</translation>
    </message>
    <message>
        <source>Channel Ready Delay (8-120 seconds) *</source>
        <translation>Retardo de canal listo (8-120 segundos) *</translation>
    </message>
    <message>
        <source>Hold Off Period (30-180 seconds) *</source>
        <translation>Periodo de espera (30-180 segundos) *</translation>
    </message>
    <message>
        <source>Assurance Message</source>
        <translation>Mensaje de confirmación</translation>
    </message>
    <message>
        <source>Set Assurance Message *</source>
        <translation>Mensaje de confirmación *</translation>
    </message>
    <message>
        <source>Upload Assurance Message</source>
        <translation>Cargar mensaje de confirmación</translation>
    </message>
    <message>
        <source>Play Message</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Upload Message</source>
        <translation>Cargar mensaje</translation>
    </message>
    <message>
        <source>Radio Message</source>
        <translation>Mensaje de radio</translation>
    </message>
    <message>
        <source>Set Radio Message *</source>
        <translation>Mensaje de radio *</translation>
    </message>
    <message>
        <source>Upload Radio Message</source>
        <translation>Cargar mensaje de radio</translation>
    </message>
    <message>
        <source>Battery Message</source>
        <translation>Mensaje de batería</translation>
    </message>
    <message>
        <source>Set Battery Message *</source>
        <translation>Mensaje de batería *</translation>
    </message>
    <message>
        <source>Upload Battery Message</source>
        <translation>Cargar mensaje de batería</translation>
    </message>
    <message>
        <source>VR520X - </source>
        <translation>VR520X - </translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Call All Available</source>
        <translation>Llamar a todos los disponibles</translation>
    </message>
    <message>
        <source>Page All Available</source>
        <translation>Aviso a todos los disponibles</translation>
    </message>
    <message>
        <source>Private Reply</source>
        <translation>Respuesta privada</translation>
    </message>
    <message>
        <source>select update software</source>
        <translation>Seleccionar software de actualización</translation>
    </message>
    <message>
        <source>(*.bin)</source>
        <translation>(*.bin)</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>Seleccionar archivo de audio</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Cargar de archivo</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>No se pudo guardar el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Save Settings File</source>
        <translation>Guardar archivo de ajustes</translation>
    </message>
    <message>
        <source>Call box settings (*.json)</source>
        <translation>Ajustes de la caja (*.json)</translation>
    </message>
    <message>
        <source>Load Settings File</source>
        <translation>Cargar archivo de ajustes</translation>
    </message>
    <message>
        <source>This file is not a valid call box settings file.</source>
        <translation>Este archivo no es un archivo de ajustes de caja válido.</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modo: %1</translation>
    </message>
    <message>
        <source>the message player could not be loaded</source>
        <translation>no se pudo cargar el reproductor de mensajes</translation>
    </message>
    <message>
        <source>the player did not stop at its end</source>
        <translation>el reproductor no se detuvo al final</translation>
    </message>
    <message>
        <source>the player did not start</source>
        <translation>el reproductor no empezó</translation>
    </message>
    <message>
        <source>no audio player plugins are installed: install %1</source>
        <translation>no hay instalado ningún complemento de reproducción de audio: instale %1</translation>
    </message>
    <message>
        <source>the player gave no reason</source>
        <translation>el reproductor no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>ConfigureNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.</source>
        <translation>Utilice la placa frontal y la fuente de alimentación adecuadas al modo seleccionado para un rendimiento y una seguridad óptimos.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>On the call box</source>
        <translation>En la caja</translation>
    </message>
    <message>
        <source>After deploying</source>
        <translation>Tras implementar</translation>
    </message>
    <message>
        <source>Settings that will change: %1</source>
        <translation>Ajustes que cambiarán: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>text after the closing quote</source>
        <translation>texto después de la comilla de cierre</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>una comilla dentro de un campo que no empieza con una</translation>
    </message>
    <message>
        <source>a quoted field that never ends</source>
        <translation>un campo entre comillas que nunca termina</translation>
    </message>
</context>
<context>
    <name>DatabaseRecord</name>
    <message>
        <source>The record %1 could not be written</source>
        <translation>No se pudo escribir el registro %1</translation>
    </message>
    <message>
        <source>record: %1</source>
        <translation>record: %1</translation>
    </message>
    <message>
        <source>The record %1 is not open</source>
        <translation>El registro %1 no está abierto</translation>
    </message>
    <message>
        <source>report: %1 could not be written: %2</source>
        <translation>report: no se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>DemoMode</name>
    <message>
        <source> (demo)</source>
        <translation> (demo)</translation>
    </message>
    <message>
        <source>Demo mode: the call box is simulated on %1. No real call box is involved.</source>
        <translation>Modo demo: la caja se simula en %1. No interviene ninguna caja real.</translation>
    </message>
    <message>
        <source>Demo mode is not available on this platform.</source>
        <translation>El modo demo no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Unknown demo fault &quot;%1&quot;: expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.</source>
        <translation>Fallo de demo desconocido «%1»: se espera TYPE:NTH:ACTION[:VALUE], por ejemplo C6:2:nack.</translation>
    </message>
    <message>
        <source>Demo mode could not open a pseudo-terminal; the tool starts without it.</source>
        <translation>El modo demo no pudo abrir un pseudoterminal; la herramienta se inicia sin él.</translation>
    </message>
    <message>
        <source>ACTION is one of: %1.</source>
        <translation>ACTION es una de: %1.</translation>
    </message>
</context>
<context>
    <name>FailureSentence</name>
    <message>
        <source>Reading the call box configuration failed. Check the USB-C connection and try again.</source>
        <translation>La lectura de la configuración de la caja falló. Compruebe la conexión USB-C e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Deploying the settings failed. Check the USB-C connection and try again.</source>
        <translation>La implementación de los ajustes falló. Compruebe la conexión USB-C e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The software update failed. Check the USB-C connection and try again.</source>
        <translation>La actualización del software falló. Compruebe la conexión USB-C e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Uploading the message failed. Check the USB-C connection and try again.</source>
        <translation>La carga del mensaje falló. Compruebe la conexión USB-C e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The call box port is in use by another program. Close that program and try again.</source>
        <translation>Otro programa está usando el puerto de la caja. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another transfer to the call box is still running. Wait until it ends and try again.</source>
        <translation>Todavía hay otra transferencia a la caja en curso. Espere a que termine e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The software file could not be opened. Choose another file and try again.</source>
        <translation>No se pudo abrir el archivo de software. Elija otro archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The software file is empty. Choose another file.</source>
        <translation>El archivo de software está vacío. Elija otro archivo.</translation>
    </message>
    <message>
        <source>The software file is too large for the call box.</source>
        <translation>El archivo de software es demasiado grande para la caja.</translation>
    </message>
    <message>
        <source>USB-C has been unplugged.</source>
        <translation>Se ha desconectado el cable USB-C.</translation>
    </message>
    <message>
        <source>No call box found. Connect it with the USB-C cable and try again.</source>
        <translation>No se encontró ninguna caja de llamada. Conéctela con el cable USB-C e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You may not use %1. Install the tool&apos;s package (it grants access), or add your user to the group dialout and log in again.</source>
        <translation>No tiene permiso para usar %1. Instale el paquete de la herramienta (da el acceso), o añada su usuario al grupo dialout y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>The call box already holds these settings.</source>
        <translation>La caja ya tiene estos ajustes.</translation>
    </message>
    <message>
        <source>Stopped before the end: provision this call box again.</source>
        <translation>Detenido antes del final: vuelva a aprovisionar esta caja.</translation>
    </message>
    <message>
        <source>The station stopped without finishing this call box: power loss or a crash.</source>
        <translation>La estación se detuvo sin terminar esta caja: corte de corriente o fallo.</translation>
    </message>
    <message>
        <source>The names list gives this call box a name that another call box holds in the record.</source>
        <translation>La lista de nombres da a esta caja un nombre que otra caja tiene en el registro.</translation>
    </message>
    <message>
        <source>You may not use %1. Only the user at the computer&apos;s own screen and keyboard, and members of the group dialout, may: log in there, or add your user to the group dialout and log in again.</source>
        <translation>No puede usar %1. Solo pueden el usuario sentado ante la pantalla y el teclado del ordenador y los miembros del grupo dialout: inicie sesión allí, o añada su usuario al grupo dialout y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>There is no port %1. Check the port name, or connect the call box and try again.</source>
        <translation>No existe el puerto %1. Compruebe el nombre del puerto, o conecte la caja e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The call box refused the settings.</source>
        <translation>La caja rechazó los ajustes.</translation>
    </message>
    <message>
        <source>The call box refused the software.</source>
        <translation>La caja rechazó el software.</translation>
    </message>
    <message>
        <source>The call box refused the message.</source>
        <translation>La caja rechazó el mensaje.</translation>
    </message>
</context>
<context>
    <name>FieldMarks</name>
    <message>
        <source>Differs from the call box, which holds: %1</source>
        <translation>Difiere de la caja, que tiene: %1</translation>
    </message>
    <message>
        <source>Differs from the call box</source>
        <translation>Difiere de la caja</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 es una tubería, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: nothing was written.</source>
        <translation>%1 es una carpeta, no un archivo: no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file: nothing was written.</source>
        <translation>%1 es un dispositivo, no un archivo: no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: nothing was written.</source>
        <translation>%1 es una tubería, no un archivo: no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file: nothing was written.</source>
        <translation>%1 es un socket, no un archivo: no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 no es un archivo normal: no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.</source>
        <translation>Para empezar, conecte la caja de llamada al ordenador con el cable USB-C.</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Seleccionar puerto COM</translation>
    </message>
    <message>
        <source>Auto Select Com</source>
        <translation>Selección automática de puerto</translation>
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
        <translation>Estado: no conectado.</translation>
    </message>
    <message>
        <source>Read to Configure</source>
        <translation>Leer para configurar</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Estado: conectado</translation>
    </message>
    <message>
        <source>Status: Not Connected</source>
        <translation>Estado: no conectado</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Act</translation>
    </message>
    <message>
        <source>Reading the call box…</source>
        <translation>Leyendo la caja…</translation>
    </message>
</context>
<context>
    <name>LabelPage</name>
    <message>
        <source>the font %1 is missing</source>
        <translation>falta la fuente %1</translation>
    </message>
    <message>
        <source>the font %1 could not be loaded</source>
        <translation>no se pudo cargar la fuente %1</translation>
    </message>
    <message>
        <source>the QR code could not be made</source>
        <translation>no se pudo crear el código QR</translation>
    </message>
    <message>
        <source>the page could not be drawn on</source>
        <translation>no se pudo dibujar en la página</translation>
    </message>
    <message>
        <source>the label could not be finished</source>
        <translation>no se pudo terminar la etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelProgram</name>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>no hay ninguna impresora «%1»; las impresoras son: %2</translation>
    </message>
    <message>
        <source>the label could not be staged: %1</source>
        <translation>no se pudo preparar la etiqueta: %1</translation>
    </message>
    <message>
        <source>the printer %1 refused the label: %2</source>
        <translation>la impresora %1 rechazó la etiqueta: %2</translation>
    </message>
    <message>
        <source>the label request is not one</source>
        <translation>la solicitud de etiqueta no es válida</translation>
    </message>
</context>
<context>
    <name>LabelSetup</name>
    <message>
        <source>expected width x height in millimetres, as 62x29</source>
        <translation>se esperaba ancho x alto en milímetros, como 62x29</translation>
    </message>
    <message>
        <source>each side from %1 to %2 millimetres</source>
        <translation>cada lado de %1 a %2 milímetros</translation>
    </message>
    <message>
        <source>the label program gave no reason</source>
        <translation>el programa de etiquetas no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>LaneTile</name>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>link to the call box</source>
        <translation>enlace con la caja</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>port in use</source>
        <translation>puerto en uso</translation>
    </message>
    <message>
        <source>call box unplugged</source>
        <translation>caja desconectada</translation>
    </message>
    <message>
        <source>no call box on the port</source>
        <translation>ninguna caja en el puerto</translation>
    </message>
    <message>
        <source>no permission for the port</source>
        <translation>sin permiso para el puerto</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>detenida antes del final</translation>
    </message>
    <message>
        <source>a wrong request</source>
        <translation>una petición errónea</translation>
    </message>
    <message>
        <source>Lane %1</source>
        <translation>Carril %1</translation>
    </message>
    <message>
        <source>Lane %1 · %2</source>
        <translation>Carril %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, faltan %2</translation>
    </message>
    <message>
        <source>On this box: %1</source>
        <translation>En esta caja: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>call box already in another lane</source>
        <translation>caja ya en otro carril</translation>
    </message>
    <message>
        <source>station stopped: power loss or a crash</source>
        <translation>estación detenida: corte de corriente o fallo</translation>
    </message>
    <message>
        <source>name held by another call box</source>
        <translation>nombre que tiene otra caja</translation>
    </message>
    <message>
        <source>no such printer</source>
        <translation>impresora desconocida</translation>
    </message>
    <message>
        <source>the printer refused it</source>
        <translation>la impresora la rechazó</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>its file could not be written</source>
        <translation>no se pudo escribir su archivo</translation>
    </message>
    <message>
        <source>the label program is missing</source>
        <translation>falta el programa de etiquetas</translation>
    </message>
    <message>
        <source>the label program failed</source>
        <translation>el programa de etiquetas falló</translation>
    </message>
    <message>
        <source>Printing the label…</source>
        <translation>Imprimiendo la etiqueta…</translation>
    </message>
    <message>
        <source>Label printed</source>
        <translation>Etiqueta impresa</translation>
    </message>
    <message>
        <source>No label: %1</source>
        <translation>Sin etiqueta: %1</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>refused by the call box</source>
        <translation>rechazo de la caja</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The language files were not found. The interface stays in its current language.</source>
        <translation>No se encontraron los archivos de idioma. La interfaz se mantiene en el idioma actual.</translation>
    </message>
</context>
<context>
    <name>MenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Home / Configure Call Box</source>
        <translation>Inicio / Configurar caja de llamada</translation>
    </message>
    <message>
        <source>Configure Call Box</source>
        <translation>Configurar caja de llamada</translation>
    </message>
    <message>
        <source>Programming Tools Settings</source>
        <translation>Ajustes de la herramienta de programación</translation>
    </message>
    <message>
        <source>Provision Many</source>
        <translation>Configurar en serie</translation>
    </message>
    <message>
        <source>Home / Updating Software</source>
        <translation>Inicio / Actualización del software</translation>
    </message>
    <message>
        <source>Updating Software</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>Home / Configure Call Box / Deployment</source>
        <translation>Inicio / Configurar caja de llamada / Implementación</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Implementación</translation>
    </message>
    <message>
        <source>Home / Provision Many</source>
        <translation>Inicio / Configurar en serie</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>The file could not be read as audio. Choose another file.</source>
        <translation>No se pudo leer el archivo como audio. Elija otro archivo.</translation>
    </message>
    <message>
        <source>Audio file duration must not exceed 10 seconds. Please select another file.</source>
        <translation>El archivo de audio no debe superar los 10 segundos. Seleccione otro archivo.</translation>
    </message>
    <message>
        <source>The audio file holds no sound. Choose another file.</source>
        <translation>El archivo de audio no contiene sonido. Elija otro archivo.</translation>
    </message>
    <message>
        <source>The audio converter of this installation could not be loaded. Reinstall the tool.</source>
        <translation>No se pudo cargar el convertidor de audio de esta instalación. Vuelva a instalar la herramienta.</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Please ensure that the file you select is correct.</source>
        <translation>Asegúrese de que el archivo seleccionado es el correcto.</translation>
    </message>
    <message>
        <source>Uploading Progress:</source>
        <translation>Progreso de carga:</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>MessageSlot</name>
    <message>
        <source>Assurance message</source>
        <translation>Mensaje de confirmación</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Mensaje de radio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Mensaje de batería</translation>
    </message>
    <message>
        <source>This message could not be played: %1.</source>
        <translation>No se pudo reproducir este mensaje: %1.</translation>
    </message>
</context>
<context>
    <name>PostgresRecord</name>
    <message>
        <source>this PC&apos;s socket</source>
        <translation>el socket de este PC</translation>
    </message>
    <message>
        <source>the login name</source>
        <translation>el nombre de inicio de sesión</translation>
    </message>
    <message>
        <source>The record %1 (server %2, user %3): %4</source>
        <translation>El registro %1 (servidor %2, usuario %3): %4</translation>
    </message>
    <message>
        <source>the lock of station %1 is held by another session</source>
        <translation>el bloqueo de la estación %1 lo tiene otra sesión</translation>
    </message>
</context>
<context>
    <name>ProcessLabelPrinter</name>
    <message>
        <source>the label program %1 is not installed</source>
        <translation>el programa de etiquetas %1 no está instalado</translation>
    </message>
    <message>
        <source>the label program %1 could not be started: %2</source>
        <translation>no se pudo iniciar el programa de etiquetas %1: %2</translation>
    </message>
    <message>
        <source>the label program did not finish within %1 s</source>
        <translation>el programa de etiquetas no terminó en %1 s</translation>
    </message>
    <message>
        <source>the label program stopped: %1</source>
        <translation>el programa de etiquetas se detuvo: %1</translation>
    </message>
    <message>
        <source>the label program gave no PDF</source>
        <translation>el programa de etiquetas no dio ningún PDF</translation>
    </message>
    <message>
        <source>the label program answered nonsense (exit code %1): %2</source>
        <translation>el programa de etiquetas respondió algo sin sentido (código de salida %1): %2</translation>
    </message>
    <message>
        <source>the label program&apos;s answer and exit code %1 disagree</source>
        <translation>la respuesta del programa de etiquetas y su código de salida %1 no concuerdan</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;: this computer has no printer</source>
        <translation>no hay ninguna impresora «%1»: este ordenador no tiene impresoras</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>no hay ninguna impresora «%1»; las impresoras son: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
</context>
<context>
    <name>ProfileSummary</name>
    <message>
        <source>%1 (every call box)</source>
        <translation>%1 (todas las cajas)</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>de %1: %2</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>cada caja conserva el suyo</translation>
    </message>
</context>
<context>
    <name>ProgrammingTool</name>
    <message>
        <source> | VR520X Programming Tool</source>
        <translation> | Herramienta de programación VR520X</translation>
    </message>
    <message>
        <source> Home</source>
        <translation> Inicio</translation>
    </message>
    <message>
        <source> Configure Call Box</source>
        <translation> Configurar caja 
 de llamada</translation>
    </message>
    <message>
        <source> Programming 
 Tools Settings</source>
        <translation> Ajustes de la 
 herramienta</translation>
    </message>
    <message>
        <source>Path / Page</source>
        <translation>Ruta / Página</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No Available COM Port</source>
        <translation>No hay ningún puerto COM disponible</translation>
    </message>
    <message>
        <source> Provision Many</source>
        <translation> Configurar 
 en serie</translation>
    </message>
</context>
<context>
    <name>ProvisionPage</name>
    <message>
        <source>Assurance message</source>
        <translation>Mensaje de confirmación</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Mensaje de radio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Mensaje de batería</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Provision call box after call box from one profile: choose the profile, press Start, then connect each call box in turn.</source>
        <translation>Configure una caja tras otra a partir de un mismo perfil: elija el perfil, pulse Iniciar y conecte cada caja por turno.</translation>
    </message>
    <message>
        <source>Choose Profile</source>
        <translation>Elegir perfil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Reintentar fallidas</translation>
    </message>
    <message>
        <source>No profile chosen</source>
        <translation>Ningún perfil elegido</translation>
    </message>
    <message>
        <source>Provisioning profile (*.json)</source>
        <translation>Perfil de configuración en serie (*.json)</translation>
    </message>
    <message>
        <source>This profile can&apos;t be used.</source>
        <translation>Este perfil no se puede usar.</translation>
    </message>
    <message>
        <source>Press Start to provision call boxes.</source>
        <translation>Pulse Iniciar para configurar las cajas.</translation>
    </message>
    <message>
        <source>Choose a profile.</source>
        <translation>Elija un perfil.</translation>
    </message>
    <message>
        <source>Settings: %1, %2</source>
        <translation>Ajustes: %1, %2</translation>
    </message>
    <message>
        <source>Name of the next call box: %1</source>
        <translation>Nombre de la siguiente caja: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>cada caja conserva el suyo</translation>
    </message>
    <message>
        <source>Messages: %1</source>
        <translation>Mensajes: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Software: not updated</source>
        <translation>Software: no se actualiza</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Software: %1</translation>
    </message>
    <message>
        <source>Software: %1 (call boxes at %2 are skipped)</source>
        <translation>Software: %1 (se omiten las cajas que ya tienen %2)</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Informe: %1</translation>
    </message>
    <message>
        <source>from %1 (call boxes listed: %2)</source>
        <translation>según %1 (cajas en la lista: %2)</translation>
    </message>
    <message>
        <source>Every call box gets:</source>
        <translation>Cada caja recibe:</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir el informe</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Abrir la carpeta de copias</translation>
    </message>
    <message>
        <source>There is no report yet: %1</source>
        <translation>Todavía no hay informe: %1</translation>
    </message>
    <message>
        <source>No program of the desktop could open %1.</source>
        <translation>Ningún programa del escritorio pudo abrir %1.</translation>
    </message>
    <message>
        <source>There are no backups yet: %1</source>
        <translation>Todavía no hay copias: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 listas</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>Historial:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Type or scan a call box&apos;s serial number and press Return to see what the record holds of it.</source>
        <translation>Escriba o escanee el número de serie de una caja y pulse Intro para ver lo que el registro guarda de ella.</translation>
    </message>
    <message>
        <source>The report could not be made from the record.</source>
        <translation>No se pudo generar el informe a partir del registro.</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Mostrar perfil</translation>
    </message>
    <message>
        <source>Hide Profile</source>
        <translation>Ocultar perfil</translation>
    </message>
    <message>
        <source>OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour</source>
        <translation>OK: %1 · Fallidas: %2 · Intentos fallidos: %3 · %4 cajas por hora</translation>
    </message>
    <message>
        <source>Profile %1 · next name: %2</source>
        <translation>Perfil %1 · nombre siguiente: %2</translation>
    </message>
</context>
<context>
    <name>ProvisionRecord</name>
    <message>
        <source>The record %1: %2</source>
        <translation>El registro %1: %2</translation>
    </message>
    <message>
        <source>%1: not a provisioning record (no schema version)</source>
        <translation>%1: no es un registro de aprovisionamiento (sin versión de esquema)</translation>
    </message>
    <message>
        <source>%1: record version %2: made by a newer version of the tool</source>
        <translation>%1: registro versión %2: creado por una versión más reciente de la herramienta</translation>
    </message>
    <message>
        <source>The record %1: no station started</source>
        <translation>El registro %1: ninguna estación iniciada</translation>
    </message>
    <message>
        <source>The record %1: attempt %2 is no longer in progress (a station took this one for stopped)</source>
        <translation>El registro %1: el intento %2 ya no está en curso (una estación creyó que esta se había detenido)</translation>
    </message>
    <message>
        <source>The record %1: no name to take</source>
        <translation>El registro %1: ningún nombre que tomar</translation>
    </message>
    <message>
        <source>The record %1 needs Qt&apos;s %2 database driver: install the package %3.</source>
        <translation>El registro %1 necesita el controlador de base de datos %2 de Qt: instale el paquete %3.</translation>
    </message>
    <message>
        <source>The record&apos;s address holds a password. Leave it out: the password goes in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.</source>
        <translation>La dirección del registro contiene una contraseña. Quítela: la contraseña va en ~/.pgpass, PGPASSFILE, PGPASSWORD o un archivo de servicio.</translation>
    </message>
    <message>
        <source>The record&apos;s address: the value of %1 may not hold a &quot;;&quot;</source>
        <translation>La dirección del registro: el valor de %1 no puede contener «;»</translation>
    </message>
    <message>
        <source>The record&apos;s address: &quot;%1&quot; is no connection keyword</source>
        <translation>La dirección del registro: «%1» no es una palabra clave de conexión</translation>
    </message>
    <message>
        <source>The record %1 has no attempt of the call box %2</source>
        <translation>El registro %1 no tiene ningún intento de la caja %2</translation>
    </message>
</context>
<context>
    <name>ProvisioningStation</name>
    <message>
        <source>the station is already running</source>
        <translation>la estación ya está en marcha</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>No se pudo escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>The serial number %1 is not listed in %2.</source>
        <translation>El número de serie %1 no figura en %2.</translation>
    </message>
    <message>
        <source>The call box reports no known language.</source>
        <translation>La caja no indica ningún idioma conocido.</translation>
    </message>
    <message>
        <source>the call box at %1</source>
        <translation>la caja en %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, paso %2</translation>
    </message>
    <message>
        <source>The call box %1 is in lane %2 already.</source>
        <translation>La caja %1 ya está en el carril %2.</translation>
    </message>
    <message>
        <source>label: labels can&apos;t be made here</source>
        <translation>label: aquí no se pueden hacer etiquetas</translation>
    </message>
    <message>
        <source>%1. The station stopped.</source>
        <translation>%1. La estación se detuvo.</translation>
    </message>
</context>
<context>
    <name>RecordDiff</name>
    <message>
        <source>unknown (%1)</source>
        <translation>desconocido (%1)</translation>
    </message>
    <message>
        <source>The call box will be marked as holding its factory settings under a name of its own.</source>
        <translation>La caja quedará marcada como con sus ajustes de fábrica bajo un nombre propio.</translation>
    </message>
    <message>
        <source>The call box will no longer be marked as holding its factory settings under a name of its own.</source>
        <translation>La caja dejará de estar marcada como con sus ajustes de fábrica bajo un nombre propio.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: missing</source>
        <translation>%1: falta</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 no es un número entero</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3–%4</source>
        <translation>%1: %2 está fuera de %3–%4</translation>
    </message>
    <message>
        <source>format: %1 is not %2</source>
        <translation>format: %1 no es %2</translation>
    </message>
    <message>
        <source>version: %1 is not supported</source>
        <translation>version: %1 no es compatible</translation>
    </message>
    <message>
        <source>%1: %2 is not text</source>
        <translation>%1: %2 no es texto</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>el archivo supera los %1 KiB</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>Call Box Name</source>
        <translation>Nombre de la caja</translation>
    </message>
    <message>
        <source>Top Programmable Button</source>
        <translation>Botón programable superior</translation>
    </message>
    <message>
        <source>Cycle Delay</source>
        <translation>Retardo de ciclo</translation>
    </message>
    <message>
        <source>Hold Off Period</source>
        <translation>Periodo de espera</translation>
    </message>
    <message>
        <source>Profile ID</source>
        <translation>ID de perfil</translation>
    </message>
    <message>
        <source>Call Box Mode</source>
        <translation>Modo de la caja</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>Ciclo de llamada</translation>
    </message>
    <message>
        <source>Channel Ready Delay</source>
        <translation>Retardo de canal listo</translation>
    </message>
    <message>
        <source>%1: %2 holds %3, which the call box cannot show</source>
        <translation>%1: %2 contiene %3, que la caja no puede mostrar</translation>
    </message>
    <message>
        <source>%1: %2 is longer than %3 characters</source>
        <translation>%1: %2 supera los %3 caracteres</translation>
    </message>
    <message>
        <source>%1: %2 is too wide for the call box display</source>
        <translation>%1: %2 es demasiado ancho para la pantalla de la caja</translation>
    </message>
    <message>
        <source>%1: %2 is not offered in mode %3</source>
        <translation>%1: %2 no está disponible en el modo %3</translation>
    </message>
    <message>
        <source>%1: %2 is above %3 (%4)</source>
        <translation>%1: %2 supera %3 (%4)</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>no se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>versión %1: creado por una versión más reciente de la herramienta</translation>
    </message>
    <message>
        <source>%1: missing; no call box is deployed without a name</source>
        <translation>%1: falta; ninguna caja se implementa sin nombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Factory Settings Flag</source>
        <translation>Indicador de ajustes de fábrica</translation>
    </message>
</context>
<context>
    <name>SnackBar</name>
    <message>
        <source>Software version is updated. Reboot your device now.</source>
        <translation>El software está actualizado. Reinicie el dispositivo ahora.</translation>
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
        <translation>Los ajustes se han implementado. Reinicie el dispositivo ahora.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Ajustes guardados en %1.</translation>
    </message>
    <message>
        <source>Settings loaded from %1.</source>
        <translation>Ajustes cargados desde %1.</translation>
    </message>
    <message>
        <source>The message was uploaded to the call box.</source>
        <translation>El mensaje se cargó en la caja.</translation>
    </message>
</context>
<context>
    <name>SqliteRecord</name>
    <message>
        <source>The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC&apos;s own disk; to share a record between PCs, give the address of a PostgreSQL server (postgresql://user@server/database).</source>
        <translation>El registro %1 está en un recurso de red (%2), donde un archivo de registro no es seguro. Guárdelo en el disco de este PC; para compartir un registro entre PC, indique la dirección de un servidor PostgreSQL (postgresql://usuario@servidor/base).</translation>
    </message>
    <message>
        <source>the file system does not take a write-ahead log</source>
        <translation>el sistema de archivos no admite un registro de escritura anticipada</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.</source>
        <translation>Lee, edita e implementa la configuración de una caja de llamada VR520X, carga sus mensajes de voz y actualiza su software.</translation>
    </message>
    <message>
        <source>Work against a simulated call box instead of a real one.</source>
        <translation>Trabajar con una caja simulada en lugar de una real.</translation>
    </message>
    <message>
        <source>Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.</source>
        <translation>Hace que la caja simulada falle, por ejemplo C6:2:nack (rechazar el segundo paquete de una actualización de software). Se escribe TYPE:NTH:ACTION[:VALUE] como en callbox-sim --fault; puede repetirse. Implica --demo.</translation>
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
        <translation>Detenida: %1 hechas, %2 OK, %3 fallidas.</translation>
    </message>
    <message>
        <source>Retrying %1: connect them in any lane.</source>
        <translation>Reintentando %1: conéctelas en cualquier carril.</translation>
    </message>
    <message>
        <source>Running: %1 of %2 lanes busy.</source>
        <translation>En marcha: %1 de %2 carriles ocupados.</translation>
    </message>
    <message>
        <source>No failed call boxes left: waiting for new call boxes.</source>
        <translation>No quedan cajas fallidas: esperando cajas nuevas.</translation>
    </message>
    <message>
        <source>Waiting for call boxes (lanes: %1).</source>
        <translation>Esperando cajas (carriles: %1).</translation>
    </message>
    <message>
        <source>Waiting for call boxes.</source>
        <translation>Esperando cajas.</translation>
    </message>
</context>
<context>
    <name>StationLane</name>
    <message>
        <source>Connect a call box</source>
        <translation>Conecte una caja</translation>
    </message>
    <message>
        <source>Done: unplug the call box</source>
        <translation>Listo: desconecte la caja</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>Not retried: it did not fail in this run</source>
        <translation>Sin reintento: no falló en esta tanda</translation>
    </message>
    <message>
        <source>Stopped: provision it again</source>
        <translation>Detenida: hay que repetirla</translation>
    </message>
    <message>
        <source>Stopped at %1: provision it again</source>
        <translation>Detenida en %1: hay que repetirla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLIDA</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>DETENIDA</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1: %2 does not exist</source>
        <translation>%1: %2 no existe</translation>
    </message>
    <message>
        <source>%1: %2 is not a readable file</source>
        <translation>%1: %2 no es un archivo legible</translation>
    </message>
    <message>
        <source>%1: expected a text</source>
        <translation>%1: se espera un texto</translation>
    </message>
    <message>
        <source>names: %1 could not be read: %2</source>
        <translation>names: no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>names: line %1 of %2 is not serial,name</source>
        <translation>names: la línea %1 de %2 no tiene la forma serial,name</translation>
    </message>
    <message>
        <source>names: line %1 of %2 has no serial number</source>
        <translation>names: la línea %1 de %2 no tiene número de serie</translation>
    </message>
    <message>
        <source>names: line %1 of %2: %3</source>
        <translation>names: línea %1 de %2: %3</translation>
    </message>
    <message>
        <source>names: %1 lists no call box</source>
        <translation>names: %1 no incluye ninguna caja</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the call box</source>
        <translation>el nombre «%1» es demasiado largo para la caja</translation>
    </message>
    <message>
        <source>the profile could not be read: %1</source>
        <translation>no se pudo leer el perfil: %1</translation>
    </message>
    <message>
        <source>the profile is larger than any profile can be</source>
        <translation>el perfil supera el tamaño máximo de un perfil</translation>
    </message>
    <message>
        <source>the profile is not a JSON object</source>
        <translation>el perfil no es un objeto JSON</translation>
    </message>
    <message>
        <source>format: expected &quot;%1&quot;</source>
        <translation>format: se espera "%1"</translation>
    </message>
    <message>
        <source>version: expected %1</source>
        <translation>version: se espera %1</translation>
    </message>
    <message>
        <source>settings: a settings file is required</source>
        <translation>settings: se requiere un archivo de ajustes</translation>
    </message>
    <message>
        <source>settings: %1 is not a valid settings file: %2</source>
        <translation>settings: %1 no es un archivo de ajustes válido: %2</translation>
    </message>
    <message>
        <source>names: expected an object with a pattern or a csv</source>
        <translation>names: se espera un objeto con pattern o csv</translation>
    </message>
    <message>
        <source>names: the pattern needs {n}, or give a csv</source>
        <translation>names: pattern debe contener {n}, o indique csv</translation>
    </message>
    <message>
        <source>names.start: expected a whole number of 0 or more</source>
        <translation>names.start: se espera un número entero igual o mayor que 0</translation>
    </message>
    <message>
        <source>names.digits: expected a whole number from 0 to 9</source>
        <translation>names.digits: se espera un número entero de 0 a 9</translation>
    </message>
    <message>
        <source>names.pattern: %1</source>
        <translation>names.pattern: %1</translation>
    </message>
    <message>
        <source>software: expected an object with an image</source>
        <translation>software: se espera un objeto con image</translation>
    </message>
    <message>
        <source>software.image: a software image is required</source>
        <translation>software.image: se requiere una imagen de software</translation>
    </message>
    <message>
        <source>software.image: %1 can&apos;t be sent to a call box</source>
        <translation>software.image: %1 no se puede enviar a una caja</translation>
    </message>
    <message>
        <source>report: %1 is a folder</source>
        <translation>report: %1 es una carpeta</translation>
    </message>
    <message>
        <source>backups: %1 is not a folder</source>
        <translation>backups: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>language: &quot;%1&quot; is none of %2</source>
        <translation>language: "%1" no es ninguno de %2</translation>
    </message>
    <message>
        <source>messages: expected an object of %1 files</source>
        <translation>messages: se espera un objeto con archivos %1</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>%1%2: %3; use %4</source>
        <translation>%1%2: %3; use %4</translation>
    </message>
    <message>
        <source>%1%2: %3; did you mean %1%4?</source>
        <translation>%1%2: %3; ¿quiso decir %1%4?</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>versión %1: creado por una versión más reciente de la herramienta</translation>
    </message>
    <message>
        <source>names: line %1 of %2 gives %3 no name</source>
        <translation>names: la línea %1 de %2 no da nombre a %3</translation>
    </message>
    <message>
        <source>names: %1 is listed twice in %2, on lines %3 and %4</source>
        <translation>names: %1 aparece dos veces en %2, en las líneas %3 y %4</translation>
    </message>
    <message>
        <source>names: the name &quot;%1&quot; is given twice in %2, on lines %3 and %4</source>
        <translation>names: el nombre «%1» aparece dos veces en %2, en las líneas %3 y %4</translation>
    </message>
    <message>
        <source>the profile is not JSON: %1 at byte %2</source>
        <translation>el perfil no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>names: give a pattern or a csv, not both</source>
        <translation>names: indique un pattern o un csv, no ambos</translation>
    </message>
    <message>
        <source>unknown message kind</source>
        <translation>tipo de mensaje desconocido</translation>
    </message>
    <message>
        <source>settings: %1 gives no call box name; give one there, or give names</source>
        <translation>settings: %1 no da nombre de caja; indique uno allí, o indique names</translation>
    </message>
    <message>
        <source>lanes: expected a whole number from 0 to %1</source>
        <translation>lanes: se espera un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>label: expected an object with a size</source>
        <translation>label: se esperaba un objeto con un tamaño</translation>
    </message>
    <message>
        <source>label.size: a size is required, as &quot;62x29&quot;</source>
        <translation>label.size: se requiere un tamaño, como «62x29»</translation>
    </message>
    <message>
        <source>label.copies: expected a whole number from 1 to %1</source>
        <translation>label.copies: se esperaba un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>label.labels: %1 is not a folder</source>
        <translation>label.labels: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds %2, which the call box cannot show</source>
        <translation>el nombre «%1» contiene %2, que la caja no puede mostrar</translation>
    </message>
    <message>
        <source>record: %1 is a folder; give a file or a postgresql:// address</source>
        <translation>record: %1 es una carpeta; indique un archivo o una dirección postgresql://</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>el perfil</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>el archivo de ajustes</translation>
    </message>
    <message>
        <source>the names list</source>
        <translation>la lista de nombres</translation>
    </message>
    <message>
        <source>the software image</source>
        <translation>la imagen del software</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>el mensaje %1</translation>
    </message>
    <message>
        <source>%1: %2 is %3 as well; the station would write over what it reads</source>
        <translation>%1: %2 es también %3; la estación escribiría sobre lo que lee</translation>
    </message>
    <message>
        <source>record: give a file or a postgresql:// address, or leave the key out</source>
        <translation>record: indique un archivo o una dirección postgresql://, u omite la clave</translation>
    </message>
</context>
<context>
    <name>ToolsSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Language *</source>
        <translation>Idioma *</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
</context>
<context>
    <name>TransferOutcomeView</name>
    <message>
        <source>Connect the call box and read it again.</source>
        <translation>Conecte la caja y vuelva a leerla.</translation>
    </message>
    <message>
        <source>The settings were not deployed. Connect the call box and deploy them again.</source>
        <translation>Los ajustes no se implementaron. Conecte la caja y vuelva a implementarlos.</translation>
    </message>
    <message>
        <source>The software update did not finish. Connect the call box and start the update again.</source>
        <translation>La actualización del software no terminó. Conecte la caja e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>The message was not uploaded. Connect the call box and upload it again.</source>
        <translation>El mensaje no se cargó. Conecte la caja y vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source> is updated with latest software</source>
        <translation> está actualizada con el último software</translation>
    </message>
    <message>
        <source> deployment successful</source>
        <translation> : implementación correcta</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source> with latest software</source>
        <translation> con el último software</translation>
    </message>
    <message>
        <source>Deploying</source>
        <translation>Implementando</translation>
    </message>
    <message>
        <source> configuration and settings</source>
        <translation> : configuración y ajustes</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Please ensure that the software version you select is correct.</source>
        <translation>Asegúrese de que la versión de software seleccionada es la correcta.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>Updated</name>
    <message>
        <source>VR520X - RID48023038jk is updated with latest software</source>
        <translation>VR520X - RID48023038jk está actualizada con el último software</translation>
    </message>
    <message>
        <source>To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in</source>
        <translation>Para terminar, reinicie el dispositivo: desconecte el cable USB-C y vuelva a conectar la alimentación</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Provision another Call Box</source>
        <translation>Configurar otra caja de llamada</translation>
    </message>
</context>
<context>
    <name>Updating</name>
    <message>
        <source>Updating VR520X - RID48023038jk with latest software</source>
        <translation>Actualizando VR520X - RID48023038jk con el último software</translation>
    </message>
    <message>
        <source>Do not remove the USB-C connection</source>
        <translation>No desconecte el cable USB-C</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Quedan unos %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Quedan unos %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Quedan unos %1 min %2 s</translation>
    </message>
</context>
</TS>
